import type { RadioOption } from '../../../ui-kit/forms/radio-group.component';
import type { SelectOption } from '../../../ui-kit/forms/select.component';
import type { KoMode } from './elimination-trees-form';

const KO_MODES: readonly SelectOption<KoMode>[] = [
  { value: 'elimination', label: 'TOURNAMENT_SETUP-SELECT_OPTION-KO_MODE_TITLE_SINGLE', description: 'TOURNAMENT_SETUP-SELECT_OPTION-KO_MODE_DESC_SINGLE' },
  { value: 'double_elimination', label: 'TOURNAMENT_SETUP-FORM_LABEL-DOUBLE_ELIMINATION', description: 'TOURNAMENT_SETUP-SELECT_OPTION-KO_MODE_DESC_DOUBLE' },
  { value: 'direct_playoffs', label: 'TOURNAMENT_SETUP-FORM_LABEL-DIRECT_PLAYOFFS', description: 'TOURNAMENT_SETUP-SELECT_OPTION-KO_MODE_DESC_DIRECT' },
  { value: 'lord_have_mercy', label: 'TOURNAMENT_SETUP-SELECT_OPTION-KO_MODE_TITLE_LHM', description: 'TOURNAMENT_SETUP-SELECT_OPTION-KO_MODE_DESC_LHM' },
];

/** The knock-out modes a tree may use; lord-have-mercy draws its own teams and needs single players. */
export const koModeOptions = (singlePlayer: boolean): readonly SelectOption<KoMode>[] =>
  singlePlayer ? KO_MODES : KO_MODES.filter((mode) => mode.value !== 'lord_have_mercy');

const SEEDINGS = [
  ['firstWithLast', 'FIRST_WITH_LAST'],
  ['firstWithMiddle', 'FIRST_WITH_MIDDLE'],
  ['firstWithSecond', 'FIRST_WITH_SECOND'],
  ['firstHalfWithRandom', 'FIRST_HALF_WITH_RANDOM'],
  ['random', 'RANDOM'],
] as const;

export const TEAM_SEEDINGS: readonly SelectOption<string>[] = SEEDINGS.map(([value, key]) => ({
  value,
  label: `TOURNAMENT_SETUP-SELECT_OPTION-TEAM_SEEDING_TITLE_${key}`,
  description: `TOURNAMENT_SETUP-SELECT_OPTION-TEAM_SEEDING_DESC_${key}`,
}));

/** Drawing teams, or not, where only teams of the discipline's size can be drawn. */
export const DRAW_TEAMS: readonly RadioOption<boolean>[] = [
  { value: false, label: 'TOURNAMENT_SETUP-FORM_LABEL-SINGLE_PLAYER_ELIMINATION' },
  { value: true, label: 'TOURNAMENT_SETUP-FORM_LABEL-TEAM_ELIMINATION', additionalElement: true },
];

/** The team size to draw, 0 for none, where triples can be drawn too. */
export const TEAM_SIZES: readonly RadioOption<number>[] = [
  { value: 0, label: 'TOURNAMENT_SETUP-FORM_LABEL-SINGLE_PLAYER_ELIMINATION' },
  { value: 2, label: 'TOURNAMENT_SETUP-FORM_LABEL-DOUBLES_ELIMINATION' },
  { value: 3, label: 'TOURNAMENT_SETUP-FORM_LABEL-TRIPLES_ELIMINATION' },
];

import type { TournamentReader } from '../../../engine';
import { modeConfig } from '../../../engine';
import type { SelectOption } from '../../../ui-kit/forms/select.component';
import { groupPrintName, type Translate } from './print-models';

export type PrintTab = 'score-sheets' | 'matches' | 'standings';

export const ALL_GROUPS = 'all';
export const ALL_ROUNDS = -1;

export function disciplineOptions(reader: TournamentReader, tournamentId: string, translate: Translate): SelectOption<string>[] {
  return [...reader.disciplinesByTournament(tournamentId)]
    .sort((a, b) => a.order - b.order)
    .map((discipline) => ({ value: discipline._id, label: translate(discipline.name) }));
}

/** The discipline's stages that are being played or were played. */
export function stageOptions(reader: TournamentReader, disciplineId: string, translate: Translate): SelectOption<string>[] {
  if (!reader.disciplineOrNullById(disciplineId)) return [];
  return [...reader.stagesByDiscipline(disciplineId)]
    .filter((stage) => stage.state !== 'planned' && stage.state !== 'cancelled')
    .sort((a, b) => a.order - b.order)
    .map((stage) => ({ value: stage._id, label: translate(stage.name) }));
}

export function isKnockOut(reader: TournamentReader, stageId: string): boolean {
  return modeConfig(reader.stageById(stageId).tournamentMode).elimination;
}

/** All and the groups, for a stage of two groups or more, but not for the final table of a knock-out stage. */
export function groupOptions(reader: TournamentReader, stageId: string, tab: PrintTab, translate: Translate): SelectOption<string>[] {
  const groups = [...reader.groupsByStage(stageId)].sort((a, b) => a.order - b.order);
  if (groups.length < 2 || (tab === 'standings' && isKnockOut(reader, stageId))) return [];
  return [
    { value: ALL_GROUPS, label: translate('TOURNAMENT-PRINT_OPTION-ALL_GROUPS') },
    ...groups.map((group) => ({ value: group._id, label: groupPrintName(translate, group) })),
  ];
}

/** All rounds and each round index of the group (or of every group), named after the first round with it. */
export function roundOptions(
  reader: TournamentReader,
  stageId: string,
  groupId: string,
  roundName: (round: { index: number; name?: string }) => string,
  translate: Translate,
): SelectOption<number>[] {
  const groups = groupId === ALL_GROUPS ? [...reader.groupsByStage(stageId)].sort((a, b) => a.order - b.order) : [reader.groupById(groupId)];
  const first = new Map<number, string>();
  for (const round of groups.flatMap((group) => reader.roundsByGroup(group._id))) {
    if (!first.has(round.index)) first.set(round.index, roundName(round));
  }
  if (first.size === 0) return [];
  return [
    { value: ALL_ROUNDS, label: translate('TOURNAMENT-PRINT_OPTION-ALL_ROUNDS') },
    ...[...first.entries()].sort(([a], [b]) => a - b).map(([index, label]) => ({ value: index, label })),
  ];
}

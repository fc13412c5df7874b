import { DISCIPLINE_VIEWS, type DisciplineView } from '../../data/tournament/tournament-navigator';
import type { Group, RoundId, Stage, StageState } from '../../engine';
import type { ModeCapabilities, ModeCategory } from '../../engine/helpers/mode-config';
import { groupOptions } from '../../ui-kit/elimination-tree/group-tree-options';

const VIEWS: readonly string[] = DISCIPLINE_VIEWS;

/**
 * The view a stage opens in: its groups while they are being made, never the group editing of a stage in another
 * state, else what was asked for; without a request the stage page while the stage runs or is ready.
 */
export function resolveView(state: StageState, requested: string | null | undefined): DisciplineView {
  if (state === 'group-creation') return 'edit-groups';
  if (requested === 'edit-groups') return 'main';
  if (requested && VIEWS.includes(requested)) return requested as DisciplineView;
  return state === 'running' || state === 'ready' ? 'main' : 'edit-groups';
}

/** What "New Round" needs to know of a stage. */
export interface NewRoundContext {
  readonly state: StageState;
  readonly capabilities: Pick<ModeCapabilities, 'autoManagedRounds' | 'supportsPreDraw'>;
  readonly roundCount: number;
  readonly preDrawMatches: boolean | null | undefined;
}

/**
 * Whether a round may be drawn by hand: in a running or ready stage whose mode does not manage its rounds, always
 * for the first round, and later only without pre-drawn matches where the mode draws them in advance.
 */
export function newRoundAllowed({ state, capabilities, roundCount, preDrawMatches }: NewRoundContext): boolean {
  if (state !== 'running' && state !== 'ready') return false;
  if (capabilities.autoManagedRounds) return false;
  if (roundCount === 0) return true;
  return capabilities.supportsPreDraw ? !preDrawMatches : true;
}

/** The kinds of the stages a forced stage deletes, each once in stage order and joined by "_": "poules_elimination". */
export function deletedKinds(laterStages: readonly Pick<Stage, 'tournamentMode'>[], kindOf: (mode: string) => ModeCategory): string {
  const kinds: ModeCategory[] = [];
  for (const stage of laterStages) {
    const kind = kindOf(stage.tournamentMode);
    if (!kinds.includes(kind)) kinds.push(kind);
  }
  return kinds.join('_');
}

/** The round list's entries: without the unused third-place round where the mode adds one that is switched off. */
export function shownRoundEntries<T>(
  entries: readonly T[],
  capabilities: Pick<ModeCapabilities, 'extraThirdPlaceMatch'>,
  eliminationThirdPlace: boolean | null | undefined,
): T[] {
  if (!capabilities.extraThirdPlaceMatch || eliminationThirdPlace || entries.length < 2) return [...entries];
  return entries.filter((_, index) => index !== entries.length - 2);
}

/** One group's rounds, each its own entry of the round list. */
export function ownEntries(roundIds: readonly RoundId[]): RoundId[][] {
  return roundIds.map((id) => [id]);
}

type ListCapabilities = Pick<ModeCapabilities, 'extraThirdPlaceMatch' | 'removeLastRoundAllowed' | 'reverseRoundOrder'>;

/** What the round list shows: its entries, whether the last round may go, and which entry is the last round. */
export interface RoundListView<T> {
  readonly entries: T[];
  readonly removeLastRoundAllowed: boolean;
  readonly lastIndex: number;
}

/**
 * The round list of a stage, or of one of its groups: a group's own mode and options win over the stage's; until
 * the stage is known, the rules of a round robin.
 */
export function roundListView<T>(
  stage: Pick<Stage, 'options' | 'tournamentMode'> | undefined,
  group: Pick<Group, 'options' | 'tournamentMode'> | null | undefined,
  entries: readonly T[],
  configOf: (mode: string) => ListCapabilities,
): RoundListView<T> {
  const config = configOf(group?.tournamentMode ?? stage?.tournamentMode ?? 'round_robin');
  const options = stage && group ? groupOptions(stage, group) : stage?.options;
  const shown = shownRoundEntries(entries, config, options?.eliminationThirdPlace);
  return {
    entries: shown,
    removeLastRoundAllowed: config.removeLastRoundAllowed,
    lastIndex: config.reverseRoundOrder ? 0 : shown.length - 1,
  };
}

import type { Group, Stage, StageOptions } from '../../engine';
import { matchConfigurations } from '../../engine/helpers/result-entry';
import {
  DISCIPLINE_TREE_OPTION_SET,
  eliminationBoxHeight,
  EliminationTreeOptions,
} from './elimination-tree-options';

type StagePart = Pick<Stage, 'options' | 'tournamentMode'>;
type GroupPart = Pick<Group, 'options' | 'tournamentMode'>;

/** A group's options: the stage's, overlaid key by key with the group's own. */
export function groupOptions(stage: StagePart, group: GroupPart): StageOptions {
  return { ...stage.options, ...(group.options ?? {}) };
}

/** A match box's height for the group's team size; a size that is not set counts as one player. */
export function groupBoxHeight(options: StageOptions): number {
  return eliminationBoxHeight(options.numPlayersPerTeam ?? 1);
}

/** The discipline page's tree of a group: its box height, its kind of tree and whether it has a third-place match. */
export function groupTreeOptions(stage: StagePart, group: GroupPart): EliminationTreeOptions {
  const options = groupOptions(stage, group);
  const mode = group.tournamentMode ?? stage.tournamentMode;
  return new EliminationTreeOptions({
    ...DISCIPLINE_TREE_OPTION_SET,
    boxHeight: groupBoxHeight(options),
    doubleElimination: mode === 'double_elimination',
    directPlayoffs: mode === 'direct_playoffs',
    thirdPlaceMatch: options.eliminationThirdPlace ?? false,
  });
}

/** Whether the group's first match configuration records only who won a set; `unset` where it has none. */
export function groupQuickEntry(options: StageOptions, unset: boolean): boolean {
  return matchConfigurations(options)[0]?.quickEntry ?? unset;
}

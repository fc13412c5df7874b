import type { Discipline, Group, GroupId, Stage, StageId } from '../../../engine';

const TREE_MODES = new Set(['elimination', 'double_elimination']);

/** The knock-out groups whose stage still has a discipline that is not finished, in the tournament's order. */
export function treeCandidates(
  groups: readonly Group[],
  stageOf: (id: StageId) => Stage | undefined,
  disciplines: readonly Discipline[],
): Group[] {
  const finished = new Set(disciplines.filter((discipline) => discipline.finished).map((discipline) => discipline._id));
  return groups.filter((group) => {
    const stage = stageOf(group.stageId);
    if (!stage || !TREE_MODES.has(group.tournamentMode ?? stage.tournamentMode)) return false;
    return stage.disciplineIds.some((id) => !finished.has(id));
  });
}

/** What the widget shows: a group and where it stood among the candidates. */
export interface ShownTree {
  groupId: GroupId;
  index: number;
}

/**
 * The group to show among the candidates: the shown one while it is still one, else the one now at its place
 * (the first at the start and past the end). `rotate` moves on to the next, cyclically.
 */
export function nextShownTree(candidates: readonly GroupId[], shown: ShownTree | undefined, rotate = false): ShownTree | undefined {
  if (candidates.length === 0) return undefined;
  const kept = shown ? candidates.indexOf(shown.groupId) : -1;
  let index = kept >= 0 ? kept : (shown?.index ?? 0);
  if (rotate && kept >= 0) index += 1;
  index %= candidates.length;
  return { groupId: candidates[index], index };
}

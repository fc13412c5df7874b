import type { DisciplineView } from '../../data/tournament/tournament-navigator';
import type { Discipline, DisciplineId, Stage, StageId } from '../../engine';
import { resolveView } from './stage-rules';

/** What a stage's tab opens: the discipline it is shown for, the stage and its view. */
export interface StageViewState {
  readonly disciplineId: DisciplineId;
  readonly stageId: StageId;
  readonly view: DisciplineView;
}

/** The states known before any address: each running discipline at its latest stage, in the view that stage opens in. */
export function startViewStates(
  runningDisciplines: readonly Pick<Discipline, '_id'>[],
  latestStageOf: (disciplineId: DisciplineId) => Pick<Stage, '_id' | 'state'> | null,
): StageViewState[] {
  return runningDisciplines.flatMap((discipline) => {
    const stage = latestStageOf(discipline._id);
    return stage ? [{ disciplineId: discipline._id, stageId: stage._id, view: resolveView(stage.state, null) }] : [];
  });
}

/**
 * The selected tab: the current stage's among the active ones, else the first active stage of the current
 * discipline; a stage of neither kind selects the extra tab after the active ones when there is one.
 */
export function selectedTabIndex(
  active: readonly Pick<Stage, '_id' | 'disciplineIds'>[],
  current: Pick<StageViewState, 'disciplineId' | 'stageId'> | null,
  hasExtraTab: boolean,
): number {
  if (!current) return 0;
  const ofStage = active.findIndex((stage) => stage._id === current.stageId);
  if (ofStage >= 0) return ofStage;
  const ofDiscipline = active.findIndex((stage) => stage.disciplineIds.includes(current.disciplineId));
  if (ofDiscipline >= 0) return ofDiscipline;
  return hasExtraTab ? active.length : 0;
}

import { combineLatest, map, Observable, of, switchMap } from 'rxjs';

import type { Discipline, Group, Stage, TournamentId } from '../../../engine';
import type { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';

/** A stage that is on, with its discipline's short name and the groups that are running. */
export interface StageRunningGroups {
  stage: Stage;
  disciplineShortName: string;
  groups: Group[];
}

/** The active stages of disciplines that are not finished, each with its running groups; again on every change. */
export function runningGroupsByStage(
  provider: TournamentProvider,
  tournamentId: TournamentId,
): Observable<StageRunningGroups[]> {
  const { streams } = provider;
  return combineLatest([
    streams.activeStages(tournamentId, { excludeFinishedDisciplines: true }),
    streams.disciplines(tournamentId),
  ]).pipe(
    switchMap(([stages, disciplines]) =>
      stages.length === 0
        ? of([])
        : combineLatest(
            stages.map((stage) =>
              streams.groupsByStage(stage._id).pipe(
                map((groups) => ({
                  stage,
                  disciplineShortName: shortNameOf(disciplines, stage),
                  groups: groups.filter((group) => group.state === 'running'),
                })),
              ),
            ),
          ),
    ),
  );
}

function shortNameOf(disciplines: readonly Discipline[], stage: Stage): string {
  return disciplines.find((discipline) => discipline._id === stage.disciplineIds[0])?.shortName ?? '';
}

import type { TournamentService } from '../../data/tournament/tournament.service';
import type { TournamentWizards } from '../../data/tournament/tournament-wizards';

/**
 * Starts the chosen planned stages once all their entries are valid, then shows the first one. A tournament whose
 * wizard decides before the preliminary round goes through that decision stage by stage.
 */
export async function startChosenStages(
  tournaments: TournamentService,
  wizards: TournamentWizards,
  stageIds: readonly string[],
): Promise<void> {
  const first = stageIds[0] === undefined ? null : tournaments.reader.stageOrNullById(stageIds[0]);
  if (!first) return;
  for (const id of stageIds) tournaments.manager.checkPrerequisitesForNextStage(id);
  const { wizzard } = tournaments.reader.tournamentById(tournaments.tournamentId);
  if (wizards.getBeforePreliminaryHook(wizzard)) {
    for (const id of stageIds) await tournaments.finishCheckInForStage(id, false);
  } else {
    await tournaments.startStages([...stageIds]);
  }
  await tournaments.navigate.toDisciplineMain(first.disciplineIds[0], first._id);
}

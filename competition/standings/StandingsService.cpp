/*
 * Recomputes standings group by group and stores each result through the writer. The tournament,
 * discipline and stage calls all narrow down to recalculateGroup, which does the reading,
 * computing and writing for one group. A transaction first passes the changesStandings filter and
 * then refreshes its whole tournament.
 */
#include "competition/standings/StandingsService.h"

#include "competition/standings/GroupStandings.h"
#include "competition/standings/GroupStandingsInput.h"
#include "competition/standings/StandingsTriggerKinds.h"
#include "engine/store/NotFoundError.h"

namespace qor {
namespace {

// A group's rows are written before the next group is read, so the order of the reader's lists
// decides which results a later group can see.
void recalculateGroupsOf(const TournamentReader& reader, TournamentWriter& writer, const Stage& stage) {
    for (const Group& group : reader.groupsByStage(stage.id)) {
        StandingsService::recalculateGroup(reader, writer, group.id);
    }
}

}  // namespace

bool StandingsService::recalculateFromTransaction(const TournamentReader& reader, TournamentWriter& writer,
                                                  const Transaction& transaction) {
    // False means that nothing was read or written.
    if (!changesStandings(transaction)) return false;
    recalculateTournament(reader, writer, transaction.tournamentId);
    return true;
}

void StandingsService::recalculateTournament(const TournamentReader& reader, TournamentWriter& writer,
                                             const TournamentId& tournamentId) {
    for (const Stage& stage : reader.stagesByTournament(tournamentId)) recalculateGroupsOf(reader, writer, stage);
}

void StandingsService::recalculateDiscipline(const TournamentReader& reader, TournamentWriter& writer,
                                             const DisciplineId& disciplineId) {
    for (const Stage& stage : reader.stagesByDiscipline(disciplineId)) recalculateGroupsOf(reader, writer, stage);
}

void StandingsService::recalculateStage(const TournamentReader& reader, TournamentWriter& writer,
                                        const StageId& stageId) {
    const std::optional<Stage> stage = reader.stageOrNullById(stageId);
    // Without this check a missing stage would have nothing to dereference below.
    if (!stage) throw store::NotFoundError("Stage not found");
    recalculateGroupsOf(reader, writer, *stage);
}

void StandingsService::recalculateGroup(const TournamentReader& reader, TournamentWriter& writer,
                                        const GroupId& groupId) {
    // The input is read and computed before anything is stored. A failure therefore leaves this
    // group's old rows in place, while groups handled earlier in the same run keep their new ones.
    const standings::GroupStandingsInput input = standings::readGroupStandingsInput(reader, groupId);
    writer.updateStandings(groupId, standings::computeGroupStandings(input));
}

}  // namespace qor

/*
 * Builds record ids by joining the ids of the connected records, so the same inputs give the same
 * id again and it can be computed without a lookup.
 */
#include "engine/records/RecordIds.h"

namespace qor {

// Entry e1, discipline d1 and stage s1 give "e1-d1-s1"; with another order or separator the result
// would no longer match ids already stored.
std::string assignmentId(const EntryId& entryId, const DisciplineId& disciplineId, const StageId& stageId) {
    return entryId.str() + "-" + disciplineId.str() + "-" + stageId.str();
}

std::string preRegistrationId(const EntryId& entryId, const TournamentId& tournamentId,
                              const DisciplineId& disciplineId) {
    return entryId.str() + "-" + tournamentId.str() + "-" + disciplineId.str();
}

// The two-part ids join with "_", the three-part ids with "-".
std::string courtAssignmentId(const CourtId& courtId, const TournamentId& tournamentId) {
    return courtId.str() + "_" + tournamentId.str();
}

std::string reannouncementId(const MatchId& matchId, const EntryId& entryId) {
    return matchId.str() + "_" + entryId.str();
}

std::string entryFeePaymentId(const EntryId& playerId, const DisciplineId& disciplineId) {
    return playerId.str() + "_" + disciplineId.str();
}

std::string standingsRowId(const GroupId& groupId, const EntryId& entryId) {
    return groupId.str() + "_" + entryId.str();
}

}  // namespace qor

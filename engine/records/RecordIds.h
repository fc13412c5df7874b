/*
 * Declares the functions that compute a record's id from the ids it connects, one function for
 * each kind of record.
 */
#pragma once

#include <string>

#include "engine/ids/IdKinds.h"

namespace qor {

// The ids of records that are keyed by what they connect.
std::string assignmentId(const EntryId& entryId, const DisciplineId& disciplineId, const StageId& stageId);
std::string preRegistrationId(const EntryId& entryId, const TournamentId& tournamentId,
                              const DisciplineId& disciplineId);
std::string courtAssignmentId(const CourtId& courtId, const TournamentId& tournamentId);
std::string reannouncementId(const MatchId& matchId, const EntryId& entryId);
// Neither stage nor tournament is part of the key, so a player has one id per discipline.
std::string entryFeePaymentId(const EntryId& playerId, const DisciplineId& disciplineId);
std::string standingsRowId(const GroupId& groupId, const EntryId& entryId);

}  // namespace qor

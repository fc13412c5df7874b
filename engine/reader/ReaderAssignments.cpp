/*
 * Answers which entries are assigned where and whether a player still has an unpaid discipline.
 * Most methods pass the question to the entry store and return its answer unchanged. The reader
 * adds its own work where an entry is widened to its members, where a missing assignment becomes
 * an error, and where assignments, pre-registrations and payments are combined.
 */
#include <algorithm>

#include "engine/reader/TournamentReader.h"
#include "engine/records/EntryAndMemberIds.h"
#include "engine/store/NotFoundError.h"

namespace qor {

std::vector<EntryAssignment> TournamentReader::assignments(const TournamentId& tournamentId) const {
    return db_.entries.findAssignmentsByTournament(tournamentId);
}

std::vector<EntryAssignment> TournamentReader::assignmentsByPlayerId(const TournamentId& tournamentId,
                                                                     const EntryId& playerId) const {
    return db_.entries.getAssignmentsByPlayerId(tournamentId, playerId);
}

std::vector<EntryAssignment> TournamentReader::assignmentsByEntryIds(const TournamentId& tournamentId,
                                                                     const std::vector<EntryId>& entryIds) const {
    return db_.entries.allAssignmentsByEntryIds(tournamentId, entryIds);
}

std::vector<EntryAssignment> TournamentReader::assignmentsByDiscipline(const DisciplineId& disciplineId,
                                                                       bool includeDeactivated) const {
    return db_.entries.findAssignmentsByDiscipline(disciplineId, includeDeactivated);
}

std::vector<EntryAssignment> TournamentReader::disciplineAssignmentsByPlayerId(const TournamentId& tournamentId,
                                                                               const EntryId& playerId) const {
    return db_.entries.disciplineAssignmentsByPlayerId(tournamentId, playerId);
}

std::vector<EntryAssignment> TournamentReader::directAssignmentsByEntryId(const TournamentId& tournamentId,
                                                                          const EntryId& entryId) const {
    return db_.entries.directAssignmentsByEntryId(tournamentId, entryId);
}

std::optional<EntryAssignment> TournamentReader::directAssignmentByEntryIdAndDiscipline(
    const TournamentId& tournamentId, const EntryId& entryId, const DisciplineId& disciplineId) const {
    return db_.entries.directAssignmentByEntryIdAndDiscipline(tournamentId, entryId, disciplineId);
}

// Loads the entry first to learn its member ids, then asks for the assignments of all those ids
// together. An unknown entry therefore fails in entryById instead of giving an empty list.
std::vector<EntryAssignment> TournamentReader::allAssignmentsByEntryId(const TournamentId& tournamentId,
                                                                       const EntryId& entryId) const {
    return assignmentsByEntryIds(tournamentId, entryAndMemberIds(entryById(entryId)));
}

// The same test as isEntryCheckedIn, with the discipline required instead of optional.
bool TournamentReader::isEntryAssignedToDiscipline(const TournamentId& tournamentId, const EntryId& entryId,
                                                   const DisciplineId& disciplineId) const {
    return isEntryCheckedIn(tournamentId, entryId, disciplineId);
}

EntryAssignment TournamentReader::assignmentByEntryAndStageId(const EntryId& entryId, const StageId& stageId) const {
    std::optional<EntryAssignment> assignment = db_.entries.getAssignmentByEntryAndStageId(entryId, stageId);
    // Names both ids, because the assignment is looked up by the pair.
    if (!assignment) throw store::NotFoundError("Assignment not found: " + entryId.str() + " " + stageId.str());
    return std::move(*assignment);
}

// Gathers the disciplines the player is assigned to and those of the open pre-registrations, then
// looks for one that is not paid. A discipline in both lists may be checked twice, which does not
// change the answer. With no disciplines at all the result is false.
bool TournamentReader::hasUnPaidDisciplines(const TournamentId& tournamentId, const EntryId& playerId) const {
    std::vector<DisciplineId> disciplineIds;
    for (const auto& assignment : assignmentsByPlayerId(tournamentId, playerId))
        disciplineIds.push_back(assignment.disciplineId);
    for (const auto& preRegistration : openPreRegistrationsByPlayerId(tournamentId, playerId))
        disciplineIds.push_back(preRegistration.disciplineId);
    return std::any_of(disciplineIds.begin(), disciplineIds.end(), [&](const DisciplineId& disciplineId) {
        const std::optional<EntryFeePayment> payment = entryFeePaymentByPlayerAndDiscipline(playerId, disciplineId);
        // A missing payment record counts as unpaid: if one discipline is paid and a second has no
        // record, the result is true.
        return !payment || !payment->paid;
    });
}

// An empty result means no payment is recorded, which differs from a record whose paid is false;
// hasUnPaidDisciplines treats the two alike.
std::optional<EntryFeePayment> TournamentReader::entryFeePaymentByPlayerAndDiscipline(
    const EntryId& playerId, const DisciplineId& disciplineId) const {
    return db_.entryFeePayments.findByPlayerAndDiscipline(playerId, disciplineId);
}

}  // namespace qor

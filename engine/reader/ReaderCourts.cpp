/*
 * Reads courts, court assignments, active matches and reannouncements from the store. Most calls
 * pass straight through. Two do more: courtIdsByTournament combines court ids with assignments and
 * active matches to find the courts in use, and courtAssignmentsByTournament turns a list into a
 * map. Lookups of a single record return an optional, so a court with no assignment or no match is
 * an ordinary answer and not an error.
 */
#include "engine/reader/TournamentReader.h"

namespace qor {

// Courts carry no tournament id: a store holds one tournament.
std::vector<Court> TournamentReader::courtsByTournament(const TournamentId&) const {
    return db_.courts.findAll();
}

std::optional<Court> TournamentReader::courtById(const CourtId& id) const {
    return db_.courts.findById(id);
}

std::vector<Court> TournamentReader::courtsByIds(const std::vector<CourtId>& ids) const {
    return db_.courts.findByIds(ids);
}

std::vector<CourtId> TournamentReader::courtIdsByTournament(const TournamentId& tournamentId,
                                                            bool includeDeactivated) const {
    // Always asked with true, so one list serves both answers and the narrowing is done below.
    std::vector<CourtId> ids = db_.courts.findIdsByTournamentId(tournamentId, true);
    if (includeDeactivated) return ids;
    std::erase_if(ids, [&](const CourtId& courtId) {
        const std::optional<CourtAssignment> assignment = courtAssignmentById(tournamentId, courtId);
        // A court stays if its assignment is active or a match is running on it. Of three courts,
        // one with an active assignment, one with an inactive assignment but a running match, and
        // one with neither, the first two remain. The match is looked up only when the assignment
        // does not settle it.
        return !(assignment && assignment->active) && !activeMatchByCourt(tournamentId, courtId);
    });
    return ids;
}

// Holds one assignment per court; if the store lists a court twice, the later one wins. The map is
// ordered by court id, not in the store's order.
std::map<CourtId, CourtAssignment> TournamentReader::courtAssignmentsByTournament(
    const TournamentId& tournamentId) const {
    std::map<CourtId, CourtAssignment> byCourt;
    for (auto& assignment : db_.courts.findAllAssignments(tournamentId)) {
        // Copied first, because the assignment is moved from in the call that also needs the key.
        const CourtId courtId = assignment.courtId;
        byCourt.insert_or_assign(courtId, std::move(assignment));
    }
    return byCourt;
}

std::vector<CourtAssignment> TournamentReader::courtAssignmentsByDisciplines(
    const std::vector<DisciplineId>& disciplineIds) const {
    return db_.courts.findAssignmentsByDisciplineIds(disciplineIds);
}

std::vector<CourtAssignment> TournamentReader::getCourtAssignmentsByGroup(const GroupId& groupId) const {
    return db_.courts.findAssignmentsByGroupId(groupId);
}

std::optional<CourtAssignment> TournamentReader::courtAssignmentById(const TournamentId& tournamentId,
                                                                     const CourtId& courtId) const {
    return db_.courts.getAssignmentByCourtId(tournamentId, courtId);
}

std::vector<ActiveMatch> TournamentReader::activeMatchesByTournament(const TournamentId& tournamentId) const {
    return db_.activeMatches.findAll(tournamentId);
}

std::optional<ActiveMatch> TournamentReader::activeMatchByCourt(const TournamentId& tournamentId,
                                                                const CourtId& courtId) const {
    return db_.activeMatches.findByCourtId(tournamentId, courtId);
}

// Returns a list, so callers must be ready for none or several active matches for one match id.
std::vector<ActiveMatch> TournamentReader::activeMatchByMatchId(const MatchId& matchId) const {
    return db_.activeMatches.findByMatchId(matchId);
}

std::vector<ActiveMatch> TournamentReader::activeMatchesByEntry(const EntryId& entryId) const {
    return db_.activeMatches.findByEntryId(entryId);
}

std::vector<ActiveMatch> TournamentReader::activeMatchesByEntryAndStage(const EntryId& entryId,
                                                                        const StageId& stageId) const {
    return db_.activeMatches.findByEntryAndStage(entryId, stageId);
}

std::vector<ActiveMatch> TournamentReader::unannouncedActiveMatches(const TournamentId& tournamentId) const {
    return db_.activeMatches.findUnannounced(tournamentId);
}

std::vector<Reannouncement> TournamentReader::reannouncementsByTournament(const TournamentId& tournamentId) const {
    return db_.reannouncements.findAll(tournamentId);
}

std::vector<Reannouncement> TournamentReader::reannouncementsByMatch(const MatchId& matchId) const {
    return db_.reannouncements.findByMatchId(matchId);
}

}  // namespace qor

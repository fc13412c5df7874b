/*
 * Builds the changes for courts and for the matches placed on them. Each public operation runs its
 * body through the handler's runAtomically, with id checks and store lookups ahead of the first
 * record call, so bad ids stop it before it has recorded a change. An active match ties a court to
 * a match and carries copies of the match's ids; announcing, planning and reannouncing are
 * recorded as changes of their own beside it.
 */
#include "engine/changes/ChangeBuilders.h"
#include "engine/store/NotFoundError.h"
#include "engine/writer/TournamentWriter.h"

namespace qor {

void TournamentWriter::addCourts(const std::vector<Court>& courts) {
    handler_.runAtomically([&] {
        if (!courts.empty()) record(changes::addCourts(courts));
    });
}

// No id check runs here, unlike in removeCourts, so courts that are not stored yet reach the
// change as given.
void TournamentWriter::saveCourts(const std::vector<Court>& courts) {
    handler_.runAtomically([&] {
        if (!courts.empty()) record(changes::saveCourts(courts));
    });
}

void TournamentWriter::removeCourts(const std::vector<CourtId>& courtIds) {
    handler_.runAtomically([&] {
        check_.courts(courtIds);
        if (!courtIds.empty()) record(changes::removeCourts(courtIds));
    });
}

void TournamentWriter::saveCourtAssignments(const std::vector<CourtAssignment>& assignments) {
    handler_.runAtomically([&] {
        for (const CourtAssignment& assignment : assignments) check_.court(assignment.courtId);
        if (!assignments.empty()) record(changes::saveCourtAssignments(assignments));
    });
}

void TournamentWriter::addActiveMatch(const CourtId& courtId, const MatchId& matchId, bool announced) {
    handler_.runAtomically([&] {
        check_.court(courtId);
        check_.match(matchId);
        // The stored match supplies the tournament, stage, group and entry ids that the active
        // match carries, so the caller passes only the court and the match.
        const std::optional<Match> found = database_.matches.findById(matchId);
        if (!found) throw store::NotFoundError("Match " + matchId.str() + " not found");
        const Match& match = *found;
        ActiveMatch activeMatch;
        activeMatch.courtId = courtId;
        activeMatch.matchId = matchId;
        activeMatch.tournamentId = match.tournamentId;
        activeMatch.stageId = match.stageId;
        activeMatch.groupId = match.groupId;
        activeMatch.entryIds = match.entryIds;
        activeMatch.announced = announced;
        record(changes::addActiveMatches({activeMatch}));
        // Placing the match and setting its state are two changes in one atomic run: announced
        // gives addActiveMatches then announceMatches, otherwise addActiveMatches then
        // planMatches.
        if (announced) {
            recordAnnouncement({matchId});
        } else {
            record(changes::planMatches({matchId}));
        }
    });
}

// Opens no atomic run itself, so callers must already be inside one. The time is read once per
// call, which gives all matches in the list the same start.
void TournamentWriter::recordAnnouncement(const std::vector<MatchId>& matchIds) {
    if (!matchIds.empty()) record(changes::announceMatches(matchIds, nowIso()));
}

void TournamentWriter::announceMatches(const std::vector<MatchId>& matchIds) {
    handler_.runAtomically([&] {
        check_.matches(matchIds);
        recordAnnouncement(matchIds);
    });
}

void TournamentWriter::unannounceMatches(const std::vector<MatchId>& matchIds) {
    handler_.runAtomically([&] {
        check_.matches(matchIds);
        if (!matchIds.empty()) record(changes::unannounceMatches(matchIds));
    });
}

void TournamentWriter::unplanMatches(const std::vector<MatchId>& matchIds) {
    handler_.runAtomically([&] {
        check_.matches(matchIds);
        if (!matchIds.empty()) record(changes::unplanMatches(matchIds));
    });
}

void TournamentWriter::removeActiveMatch(const TournamentId& tournamentId, const CourtId& courtId) {
    handler_.runAtomically([&] {
        check_.tournament(tournamentId);
        check_.court(courtId);
        const std::optional<ActiveMatch> activeMatch = database_.activeMatches.findByCourtId(tournamentId, courtId);
        // A court with no active match is not an error; the run ends with nothing recorded.
        if (!activeMatch) return;
        // Reannouncements are found by match, not by court, so the active match has to be read
        // first. With two active and one inactive, this records two clears and then the removal.
        for (const Reannouncement& reannouncement : database_.reannouncements.findByMatchId(activeMatch->matchId)) {
            if (reannouncement.active)
                record(changes::clearReannouncements(reannouncement.entryId, reannouncement.matchId));
        }
        record(changes::removeActiveMatches({courtId}));
    });
}

void TournamentWriter::removeActiveMatches(const std::vector<CourtId>& courtIds) {
    handler_.runAtomically([&] {
        check_.courts(courtIds);
        // Works from the court ids alone and records no clearing of reannouncements, unlike
        // removeActiveMatch.
        record(changes::removeActiveMatches(courtIds));
    });
}

void TournamentWriter::removeActiveMatchesFromDisciplines(const std::vector<DisciplineId>& disciplineIds) {
    handler_.runAtomically([&] {
        check_.disciplines(disciplineIds);
        for (const DisciplineId& disciplineId : disciplineIds)
            record(changes::removeActiveMatchesFromDiscipline(disciplineId));
    });
}

void TournamentWriter::reannounce(const EntryId& entryId, const MatchId& matchId) {
    handler_.runAtomically([&] {
        check_.entry(entryId);
        check_.match(matchId);
        record(changes::addReannouncement(entryId, matchId, nowIso()));
    });
}

void TournamentWriter::clearReannouncements(const EntryId& entryId, const MatchId& matchId) {
    handler_.runAtomically([&] {
        check_.entry(entryId);
        check_.match(matchId);
        record(changes::clearReannouncements(entryId, matchId));
    });
}

}  // namespace qor

/*
 * Streams what happens at the venue: standings, courts, active matches and announcements to
 * repeat. Filters compare the change with the wanted group, court, match or entry where the change
 * carries that id; otherwise the source is left open and the read narrows the answer. Court lists
 * may also depend on active matches, as courts are linked to matches through them.
 */
#include "engine/streams/DeclaredStream.h"
#include "engine/streams/RequireId.h"
#include "engine/streams/StreamFilters.h"
#include "engine/streams/TournamentStreams.h"

namespace qor {

using streams::declare;
using streams::holds;
using streams::on;
using streams::requireId;
using streams::sameId;

// Standings changes carry a group id, which the filter compares, so other groups cause no read.
Stream<std::vector<StandingsRow>> TournamentStreams::standingsByGroup(const GroupId& groupId) const {
    requireId(groupId, "Group id");
    return declare(
        context_,
        {{on(db_.standings.changes, [groupId](const StandingsChange& change) { return change.groupId == groupId; })}},
        [this, groupId] {
            // Deactivated and paused entries are asked for explicitly, so their rows stay in the
            // table.
            return reader_.standingsByGroup(groupId, {.includeDeactivated = true, .includePaused = true});
        });
}

// The source is unfiltered; entry and stage are applied in the read only.
Stream<std::vector<StandingsRow>> TournamentStreams::standingsEntryInStage(const EntryId& entryId,
                                                                           const StageId& stageId) const {
    requireId(entryId, "Entry id");
    requireId(stageId, "Stage id");
    return declare(context_, {{on(db_.standings.changes)}},
                   [this, entryId, stageId] { return reader_.standingsEntryInStage(entryId, stageId); });
}

Stream<std::optional<Court>> TournamentStreams::courtById(const CourtId& id) const {
    return answerFor({on(db_.courts.changes, sameId(id))}, id, "Court id", &TournamentReader::courtById);
}

// An empty list is refused at the call, before a stream exists. Both the filter and the read keep
// their own copy of the ids. With ids [C1, C3], a change to C2 is ignored, and a change to C3
// reads both courts again.
Stream<std::vector<Court>> TournamentStreams::courtsByIds(const std::vector<CourtId>& ids) const {
    if (ids.empty()) throw StreamRequestError("Court ids are ");
    return declare(context_, {{on(db_.courts.changes, [ids](const CourtId& changed) { return holds(ids, changed); })}},
                   [this, ids] { return reader_.courtsByIds(ids); });
}

Stream<std::vector<Court>> TournamentStreams::courtsByTournament(const TournamentId& tournamentId) const {
    return answerFor({on(db_.courts.changes)}, tournamentId, "Tournament id", &TournamentReader::courtsByTournament);
}

// Active matches are a second source here, unlike in courtsByTournament, so the ids are read again
// when a match takes or leaves a court.
Stream<std::vector<CourtId>> TournamentStreams::courtIdsByTournament(const TournamentId& tournamentId,
                                                                     bool includeDeactivated) const {
    requireId(tournamentId, "Tournament id");
    return declare(context_, {{on(db_.courts.changes), on(db_.activeMatches.changes)}},
                   [this, tournamentId, includeDeactivated] {
                       return reader_.courtIdsByTournament(tournamentId, includeDeactivated);
                   });
}

// Finds courts in two steps, from the match to its active matches and from those to the courts.
// Changes to active matches are the only source, so an edit to a court alone does not refresh this
// stream.
Stream<std::vector<Court>> TournamentStreams::courtsByMatch(const MatchId& matchId) const {
    requireId(matchId, "Match id");
    return declare(
        context_,
        {{on(db_.activeMatches.changes, [matchId](const ActiveMatch& active) { return active.matchId == matchId; })}},
        [this, matchId] {
            // One match may yield several active matches and so several courts. If there is none,
            // the list stays empty and goes straight to the reader, past the check in the
            // courtsByIds stream.
            std::vector<CourtId> courtIds;
            for (const auto& active : reader_.activeMatchByMatchId(matchId)) courtIds.push_back(active.courtId);
            return reader_.courtsByIds(courtIds);
        });
}

// The options are given by position, so the failure mode has to be written out for kCourtQuietMs
// to follow it. The filter checks the court alone, and the tournament is applied in the read.
Stream<std::optional<ActiveMatch>> TournamentStreams::activeMatchByCourt(const TournamentId& tournamentId,
                                                                         const CourtId& courtId) const {
    requireId(tournamentId, "Tournament id");
    requireId(courtId, "Court id");
    return declare(
        context_,
        {{on(db_.activeMatches.changes, [courtId](const ActiveMatch& active) { return active.courtId == courtId; })},
         streams::OnFailure::Error,
         kCourtQuietMs},
        [this, tournamentId, courtId] { return reader_.activeMatchByCourt(tournamentId, courtId); });
}

Stream<std::vector<ActiveMatch>> TournamentStreams::unannouncedActiveMatches(const TournamentId& tournamentId) const {
    return answerFor({on(db_.activeMatches.changes)}, tournamentId, "Tournament id",
                     &TournamentReader::unannouncedActiveMatches);
}

// Passes when the entry is among those listed in the active match, whichever side it is on.
Stream<std::vector<ActiveMatch>> TournamentStreams::activeMatchesByEntry(const EntryId& entryId) const {
    requireId(entryId, "Entry id");
    return declare(context_,
                   {{on(db_.activeMatches.changes,
                        [entryId](const ActiveMatch& active) { return holds(active.entryIds, entryId); })}},
                   [this, entryId] { return reader_.activeMatchesByEntry(entryId); });
}

Stream<std::vector<Reannouncement>> TournamentStreams::reannoucements(const TournamentId& tournamentId) const {
    return answerFor({on(db_.reannouncements.changes)}, tournamentId, "Tournament id",
                     &TournamentReader::reannouncementsByTournament);
}

// Narrows the source to one match, whereas reannoucements listens to the whole store and filters
// by tournament in the read.
Stream<std::vector<Reannouncement>> TournamentStreams::reannouncementsByMatch(const MatchId& matchId) const {
    requireId(matchId, "Match id");
    return declare(
        context_,
        {{on(db_.reannouncements.changes,
             [matchId](const Reannouncement& reannouncement) { return reannouncement.matchId == matchId; })}},
        [this, matchId] { return reader_.reannouncementsByMatch(matchId); });
}

}  // namespace qor

/*
 * Serves streams of entries, either one by id or lists. The team and team name lists are derived
 * from the stream of allEntries_ by filtering each delivered list, so they declare no read of
 * their own, while single and paused entries are read from the database side.
 */
#include "engine/streams/DeclaredStream.h"
#include "engine/streams/RequireId.h"
#include "engine/streams/StreamFilters.h"
#include "engine/streams/TournamentStreams.h"

namespace qor {

using streams::declare;
using streams::on;
using streams::requireId;
using streams::sameId;

namespace {

// Keeps the order of the input; no match gives an empty list.
std::vector<Entry> entriesOfKind(const std::vector<Entry>& entries, EntryKind kind) {
    std::vector<Entry> found;
    for (const auto& entry : entries)
        if (entry.kind == kind) found.push_back(entry);
    return found;
}

}  // namespace

Stream<std::optional<Entry>> TournamentStreams::entry(const EntryId& id) const {
    return answerFor({on(db_.entries.changes, sameId(id))}, id, "Entry id", &TournamentReader::entryOrNullById);
}

// Checks the id first so that it is labelled as a player id; entry would label it as an entry id.
// The entry's kind is not checked here.
Stream<std::optional<Entry>> TournamentStreams::player(const EntryId& id) const {
    requireId(id, "Player id");
    return entry(id);
}

Stream<std::vector<Entry>> TournamentStreams::allEntriesForTournament() const {
    return allEntries_->stream();
}

Stream<std::vector<Entry>> TournamentStreams::allTeams() const {
    return allEntriesForTournament().map(
        [](const std::vector<Entry>& all) { return entriesOfKind(all, EntryKind::Team); });
}

Stream<std::vector<Entry>> TournamentStreams::allTeamNames() const {
    return allEntriesForTournament().map(
        [](const std::vector<Entry>& all) { return entriesOfKind(all, EntryKind::TeamName); });
}

Stream<std::vector<Entry>> TournamentStreams::pausedEntries(const TournamentId& tournamentId) const {
    requireId(tournamentId, "Tournament id");
    return declare(context_, {{on(db_.entries.changes)}}, [this] { return db_.entries.findPausedByTournament(); });
}

}  // namespace qor

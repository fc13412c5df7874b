/*
 * Builds a tournament's repositories over one document store and drives them as a group for
 * announcing, clearing and switching streams. The tournament record is held outside that store, so
 * a savepoint pairs the store's nesting depth with a copy of this record. A rollback undoes the
 * store first, then the tournament record, and announces only after both are back, so an observer
 * that reads on being told sees the restored state.
 */
#include "engine/store/TournamentDatabase.h"

#include <utility>

namespace qor {

// The store's name is built from the member tournamentId because the parameter id has already been
// moved from; this relies on tournamentId being declared before store_.
TournamentDatabase::TournamentDatabase(TournamentId id, bool streamsEnabled)
    : tournamentId(std::move(id)),
      store_(tournamentId.str() + ".db"),
      streamsEnabled_(streamsEnabled),
      tournaments(streamsEnabled),
      disciplines(store_, streamsEnabled),
      stages(store_, streamsEnabled),
      groups(store_, streamsEnabled),
      entries(store_, streamsEnabled),
      preRegistrations(store_, streamsEnabled),
      rounds(store_, streamsEnabled),
      matches(store_, streamsEnabled),
      standings(store_, streamsEnabled),
      courts(store_, streamsEnabled),
      activeMatches(store_, streamsEnabled),
      reannouncements(store_, streamsEnabled),
      entryFeePayments(store_, streamsEnabled) {}

// A repository left out of this list would miss flag changes, clearing and rollback announcements.
std::vector<store::Repository*> TournamentDatabase::repositories() {
    return {&tournaments, &disciplines, &stages, &groups,        &entries,         &preRegistrations, &rounds,
            &matches,     &standings,   &courts, &activeMatches, &reannouncements, &entryFeePayments};
}

void TournamentDatabase::notifyAllChanged() {
    for (auto* repository : repositories()) repository->announceAll();
}

void TournamentDatabase::setStreamsEnabled(bool enabled) {
    streamsEnabled_ = enabled;
    for (auto* repository : repositories()) repository->setStreamsEnabled(enabled);
}

TournamentDatabase::Savepoint TournamentDatabase::beginSavepoint() {
    store_.beginSavepoint();
    // The depth is read after opening, so it counts the new savepoint itself, which is why the
    // loops below compare with >=. With three open and depth_ 2, two are closed and one stays.
    return Savepoint(store_.openSavepoints(), tournaments.heldRecord());
}

void TournamentDatabase::releaseSavepoint(const Savepoint& savepoint) {
    while (store_.openSavepoints() >= savepoint.depth_ && store_.openSavepoints() > 0) store_.releaseSavepoint();
}

void TournamentDatabase::rollbackTo(const Savepoint& savepoint) {
    std::vector<std::pair<std::string, Json>> touched;
    while (store_.openSavepoints() >= savepoint.depth_ && store_.openSavepoints() > 0) {
        for (auto& collection : store_.rollbackSavepoint()) {
            // Levels are undone innermost first, so a record touched in two of them is queued
            // twice, with the outer level's value last.
            for (auto& value : collection.second.restored) touched.emplace_back(collection.first, std::move(value));
            for (auto& value : collection.second.dropped) touched.emplace_back(collection.first, std::move(value));
        }
    }
    // The comparison and the id must be taken before restoreHeldRecord overwrites the held record.
    const bool tournamentChanged = tournaments.heldRecord() != savepoint.tournament_;
    const auto droppedTournament = tournaments.getTournamentId();
    tournaments.restoreHeldRecord(savepoint.tournament_);
    if (tournamentChanged) {
        // Without a record at the savepoint, the tournament was added since and only its id is
        // left to announce. That goes straight to the subject, so the streams flag is tested here.
        if (savepoint.tournament_)
            tournaments.announceAll();
        else if (droppedTournament && streamsEnabled_)
            tournaments.changes.next(*droppedTournament);
    }
    for (auto* repository : repositories())
        for (const auto& record : touched) repository->announceStored(record.first, record.second);
}

void TournamentDatabase::clear() {
    for (auto* repository : repositories()) repository->clear();
}

}  // namespace qor

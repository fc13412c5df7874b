// The dump operations of TournamentDatabase.
#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/async/Clock.h"
#include "engine/dump/ForeignDumpError.h"
#include "engine/dump/TournamentDump.h"
#include "engine/store/NotFoundError.h"
#include "engine/store/TournamentDatabase.h"

namespace qor {
namespace {

// Treats a missing list and an empty one alike: the store is not called. The fill function
// therefore may rely on at least one record, which the tournament's use of front() needs.
template <class Record, class Fill>
void fillList(const std::optional<std::vector<Record>>& records, Fill fill) {
    if (records && !records->empty()) fill(*records);
}

}  // namespace

// The database is built with streams off and gets the wanted setting only once it is full, so the
// filling is not streamed record by record. No closing notice is needed, since nobody else holds
// the new database yet. If filling throws, the unique_ptr discards the half-filled database.
std::unique_ptr<TournamentDatabase> TournamentDatabase::createFromDump(const TournamentDump& dump,
                                                                       bool streamsEnabled) {
    auto database = std::make_unique<TournamentDatabase>(dump.tournamentId, false);
    database->fillFromDump(dump);
    database->setStreamsEnabled(streamsEnabled);
    return database;
}

// Replaces the whole content or leaves it as it was. Streams stay off for the duration, and on
// both ways out they return to the setting found at the start, not simply to on.
void TournamentDatabase::loadFromDump(const TournamentDump& dump) {
    // Checked before anything is touched. The same check in fillFromDump would come only after
    // clear() and would cost a rollback.
    if (dump.tournamentId != tournamentId) throw ForeignDumpError(dump.tournamentId, tournamentId);
    const bool streamsWereEnabled = streamsEnabled_;
    setStreamsEnabled(false);
    // The savepoint keeps what clear() drops until the dump is in.
    const Savepoint savepoint = beginSavepoint();
    try {
        clear();
        fillFromDump(dump);
    } catch (...) {
        // The rollback runs while streams are still off, so neither the partial load nor its
        // undoing is streamed. The original exception is then passed on to the caller.
        rollbackTo(savepoint);
        setStreamsEnabled(streamsWereEnabled);
        throw;
    }
    releaseSavepoint(savepoint);
    setStreamsEnabled(streamsWereEnabled);
    // Listeners saw none of the single steps, so they are told once that everything changed. This
    // must follow the switching on of the streams and the release of the savepoint, when the new
    // content is final.
    if (streamsWereEnabled) notifyAllChanged();
}

// Only adds and never clears, so the caller must provide an empty database, as a new one is or as
// clear() leaves it. The tournament goes in first, then disciplines, stages and groups, and only
// later the matches, standings and court data that belong to them.
void TournamentDatabase::fillFromDump(const TournamentDump& dump) {
    if (dump.tournamentId != tournamentId) throw ForeignDumpError(dump.tournamentId, tournamentId);
    // A database stands for a single tournament, so just the first record is taken and further
    // ones in the list are ignored.
    fillList(dump.tournaments, [this](const auto& records) { tournaments.add(records.front()); });
    fillList(dump.disciplines, [this](const auto& records) { disciplines.addAll(records); });
    fillList(dump.stages, [this](const auto& records) { stages.addAll(records); });
    fillList(dump.groups, [this](const auto& records) { groups.addAll(records); });
    fillList(dump.entries, [this](const auto& records) { entries.addAll(records); });
    // Assignments live in the entry store beside the entries, and are added after them.
    fillList(dump.entryRelations, [this](const auto& records) { entries.addAllAssignments(records); });
    fillList(dump.preRegistrations, [this](const auto& records) { preRegistrations.addAll(records); });
    fillList(dump.rounds, [this](const auto& records) { rounds.addAll(records); });
    fillList(dump.matches, [this](const auto& records) { matches.addAll(records); });
    fillList(dump.standings, [this](const auto& records) { standings.addAll(records); });
    fillList(dump.courts, [this](const auto& records) { courts.saveAll(records); });
    fillList(dump.courtAssignments, [this](const auto& records) { courts.saveAllAssignments(records); });
    fillList(dump.activeMatches, [this](const auto& records) { activeMatches.addAll(records); });
    fillList(dump.reannouncements, [this](const auto& records) { reannouncements.addAll(records); });
    fillList(dump.entryFeePayments, [this](const auto& records) { entryFeePayments.saveAll(records); });
}

// Takes a snapshot without changing the store. The database does not know its place in the
// transaction log, so the caller must pass the number, timestamp and id that match the current
// content.
TournamentDump TournamentDatabase::dump(const std::string& appVersion, const std::string& sport,
                                        std::int64_t transactionNumber, std::int64_t transactionTimestamp,
                                        const std::string& transactionInternalId, const Clock& clock) const {
    // An id in the tournament store that differs from the database's own means there is no
    // tournament to export, so this fails before any list is gathered.
    if (tournaments.getTournamentId() != tournamentId)
        throw store::NotFoundError("Tournament not found (" + tournamentId.str() + ")");
    TournamentDump dump;
    dump.tournamentId = tournamentId;
    dump.transactionNumber = transactionNumber;
    dump.transactionTimestamp = transactionTimestamp;
    dump.transactionInternalId = transactionInternalId;
    dump.appVersion = appVersion;
    dump.formatVersion = kDumpFormatVersion;
    dump.sport = sport;
    // The time comes from the clock passed in, so a fixed clock makes the export date repeatable.
    dump.exportDate = toIsoString(clock.nowMs());
    dump.tournaments = tournaments.findAll();
    dump.disciplines = disciplines.findAll(tournamentId);
    dump.stages = stages.findAll(tournamentId);
    dump.groups = groups.findAll(tournamentId);
    dump.entries = entries.findAll();
    dump.entryRelations = entries.findAllRelations(tournamentId);
    dump.preRegistrations = preRegistrations.findByTournament(tournamentId);
    dump.rounds = rounds.findAll(tournamentId);
    dump.matches = matches.findAll(tournamentId);
    dump.standings = standings.findAll(tournamentId);
    // Stored order follows the history of recalculations; a replayed store must give the same dump.
    std::stable_sort(dump.standings->begin(), dump.standings->end(), [](const StandingsRow& a, const StandingsRow& b) {
        // Group first, then row id within the group: rows (g2, a), (g1, b), (g1, a) come out as
        // (g1, a), (g1, b), (g2, a).
        return std::tie(a.groupId, a.id) < std::tie(b.groupId, b.id);
    });
    dump.courts = courts.findAll();
    dump.courtAssignments = courts.findAllAssignments(tournamentId);
    dump.activeMatches = activeMatches.findAll(tournamentId);
    dump.reannouncements = reannouncements.findAll(tournamentId);
    dump.entryFeePayments = entryFeePayments.findByTournament(tournamentId);
    return dump;
}

}  // namespace qor

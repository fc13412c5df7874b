#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Clock.h"
#include "engine/async/Promise.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Subject.h"
#include "engine/dump/TournamentDump.h"
#include "engine/ids/RandomSource.h"
#include "engine/lock/ResourceLock.h"
#include "engine/log/Logger.h"
#include "engine/persistence/PersistenceOptions.h"
#include "engine/persistence/ReplayOptions.h"
#include "engine/persistence/StandingsRecalculation.h"
#include "engine/persistence/TransactionReplay.h"
#include "engine/reader/TournamentReader.h"
#include "engine/store/TournamentDatabase.h"
#include "engine/streams/TournamentStreams.h"
#include "engine/transactions/ChangeHandler.h"
#include "engine/transactions/Transaction.h"
#include "engine/writer/TournamentWriter.h"

namespace qor {

// The engine's face towards storage and synchronisation for one tournament:
// it owns the store's reader, change handler, streams and writer, rebuilds the
// tournament from its transactions, cuts new ones for saving, reloads from a
// dump and makes dumps. Every transaction on the transaction stream sets off
// the standings recalculation; its failures are logged, never passed on.
class PersistenceService {
public:
    static constexpr std::int64_t kReplayLockTimeoutMs = 5000;

    // Fails with TransactionStateError when the options give a last number
    // above -1 without an internal id. The lock is the page's shared one, so
    // replays wait for the tournament's running operations.
    PersistenceService(TournamentDatabase& database, const PersistenceOptions& options, Scheduler& scheduler,
                       RandomSource& random, ResourceLock& lock, StandingsRecalculation& standings);
    PersistenceService(const PersistenceService&) = delete;
    PersistenceService& operator=(const PersistenceService&) = delete;

private:
    // Declared before the members made from them.
    TournamentDatabase& database_;
    Scheduler& scheduler_;
    ResourceLock& lock_;
    StandingsRecalculation& standings_;
    SystemClock systemClock_;
    const Clock& clock_;
    std::shared_ptr<Logger> log_;

public:
    TournamentReader reader;
    // Made before the streams, which carry its transaction stream.
    ChangeHandler changeHandler;
    TournamentStreams streams;
    TournamentWriter writer;

    // Empties the store and resets the change handler, as for a new tournament.
    void init();
    void prepareTransaction(const std::string& name);
    void setStreamsEnabled(bool enabled);
    std::int64_t getCurrentTransactionNumber() const;
    // The clock that stamps this tournament's records.
    const Clock& clock() const { return clock_; }

    // Rebuilds the tournament from its whole log with streams off: clears the
    // store, resets the handler, replays every transaction in the given order
    // without emitting it, then recalculates all standings. The streams flag
    // comes back whatever the outcome; a failure ends the load with it.
    Promise<void> loadTournament(std::vector<Transaction> transactions, bool force = false);
    // The replay of TransactionReplay under the tournament's lock (time-out
    // kReplayLockTimeoutMs): true when applied, false when skipped.
    Promise<bool> replayTransaction(const Transaction& transaction, const ReplayOptions& options = {});
    // One after the other in the given order, each waiting for the one before;
    // the first failure ends the rest.
    Promise<void> replayTransactions(std::vector<Transaction> transactions, const ReplayOptions& options = {});

    // Replaces the store with the dump and continues the log from the dump's
    // position. Refused (TransactionStateError, ForeignDumpError, or the
    // record's own error) before anything changes.
    void reloadFromDump(const TournamentDump& dump);
    // Pending changes are cut first, so the dump's log position covers all it holds.
    TournamentDump dump(const std::string& appVersion, const std::string& sport);
    // The dump taken under the tournament's lock (time-out kReplayLockTimeoutMs): never in the middle of a
    // running operation, so a replica built from it holds the state before or after that operation.
    Promise<TournamentDump> dumpLocked(const std::string& appVersion, const std::string& sport);
    // The transactions made since the last collection, pending changes cut first.
    std::vector<Transaction> createTransaction();
    // Failures are logged.
    Promise<void> recalculateStandings();
    const store::DocumentStore& getInternalStore() const { return database_.getInternalStore(); }

private:
    using TransactionQueue = std::shared_ptr<const std::vector<Transaction>>;
    Promise<void> replayFrom(TransactionQueue queue, std::size_t next, ReplayOptions options);
    Promise<void> recalculateLoadedTournament();
    void recalculateAfter(const Transaction& transaction);
    Promise<void> logFailure(Promise<void> work) const;

    TransactionReplay replay_;
    Subscription recalculating_;
};

}  // namespace qor

/*
 * Drives one tournament's store and change handler through replay, reload, dump and the cutting of
 * transactions. The store's contents and the handler's log position have to move together, so
 * starting afresh, loading a log and reloading a dump each reset both. Replays run one by one
 * under a lock, and a load ends with a recalculation of the standings. Outside a load,
 * transactions arriving on the handler's stream start that recalculation themselves.
 */
#include "engine/persistence/PersistenceService.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/lock/RunLocked.h"
#include "engine/log/LoggerFactory.h"

namespace qor {
namespace {

constexpr char kLoadTimer[] = "PersistenceService-loadTournament";

// A failure while starting the work fails its promise instead of the caller.
template <class Start>
Promise<void> started(Scheduler& scheduler, Start start) {
    // loadTournament depends on this: a throw while clearing the store would otherwise skip its
    // finally step and leave the streams off.
    try {
        return start();
    } catch (...) {
        return Promise<void>::rejected(scheduler, std::current_exception());
    }
}

}  // namespace

// The service keeps references to what it is given, including a clock from the options, so all of
// these must outlive it. Without such a clock, clock_ refers to the service's own systemClock_.
PersistenceService::PersistenceService(TournamentDatabase& database, const PersistenceOptions& options,
                                       Scheduler& scheduler, RandomSource& random, ResourceLock& lock,
                                       StandingsRecalculation& standings)
    : database_(database),
      scheduler_(scheduler),
      lock_(lock),
      standings_(standings),
      clock_(options.timestampGenerator != nullptr ? *options.timestampGenerator : systemClock_),
      log_(LoggerFactory::get("PersistenceService")),
      reader(database),
      changeHandler(database, scheduler, clock_, random, options.manualMode),
      streams(database, reader, scheduler, changeHandler.transactionStream),
      writer(database, changeHandler, clock_, random),
      replay_(database, changeHandler) {
    changeHandler.setTransactionState(options.transactionNumber, options.transactionTimestamp, options.internalId);
    recalculating_ = changeHandler.transactionStream.subscribe(
        [this](const Transaction& transaction) { recalculateAfter(transaction); });
}

void PersistenceService::init() {
    database_.clear();
    changeHandler.reset();
}

void PersistenceService::prepareTransaction(const std::string& name) {
    changeHandler.prepareTransaction(name);
}

void PersistenceService::setStreamsEnabled(bool enabled) {
    database_.setStreamsEnabled(enabled);
}

std::int64_t PersistenceService::getCurrentTransactionNumber() const {
    return changeHandler.lastTransactionNumber();
}

Promise<void> PersistenceService::loadTournament(std::vector<Transaction> transactions, bool force) {
    LoggerFactory::time(kLoadTimer);
    // The earlier setting is kept, so streams that were already off stay off after the load.
    const bool streamsWereEnabled = database_.getStreamsEnabled();
    database_.setStreamsEnabled(false);
    // Taking transactions by reference works only because started runs this lambda before it
    // returns; the continuation, which runs later, captures just the service.
    Promise<void> loading = started(scheduler_, [this, &transactions, force] {
        database_.clear();
        changeHandler.reset();
        return replayTransactions(std::move(transactions), {.force = force, .emit = false}).then([this] {
            return recalculateLoadedTournament();
        });
    });
    // A failed load switches the streams back on too, or every view would stay silent.
    return loading.finally([this, streamsWereEnabled] {
        database_.setStreamsEnabled(streamsWereEnabled);
        LoggerFactory::timeEnd(kLoadTimer);
    });
}

Promise<bool> PersistenceService::replayTransaction(const Transaction& transaction, const ReplayOptions& options) {
    // The work may have to wait for the lock until after this call has returned, so it holds its
    // own copies of the transaction and the options.
    return runLocked(
        lock_, transaction.tournamentId.str(),
        [this, transaction, options] {
            return Promise<bool>::resolved(scheduler_, replay_.replay(transaction, options));
        },
        kReplayLockTimeoutMs);
}

Promise<void> PersistenceService::replayTransactions(std::vector<Transaction> transactions,
                                                     const ReplayOptions& options) {
    return replayFrom(std::make_shared<const std::vector<Transaction>>(std::move(transactions)), 0, options);
}

Promise<void> PersistenceService::replayFrom(TransactionQueue queue, std::size_t next, ReplayOptions options) {
    // With three transactions, next goes through 0, 1 and 2, and at 3 the promise resolves; an
    // empty list resolves at once. The steps share one queue, so the list is not copied each time.
    // The bool is ignored, so a skipped transaction does not stop those after it.
    if (next == queue->size()) return Promise<void>::resolved(scheduler_);
    return replayTransaction((*queue)[next], options).then([this, queue, next, options](bool) {
        return replayFrom(queue, next + 1, options);
    });
}

void PersistenceService::reloadFromDump(const TournamentDump& dump) {
    // An empty internal id is none, as it is written for a log without transactions.
    std::optional<std::string> internalId = dump.transactionInternalId;
    if (internalId && internalId->empty()) internalId.reset();
    // Checked ahead of loadFromDump, because setTransactionState below would refuse a bad position
    // only once the store had been replaced.
    ChangeHandler::checkTransactionState(dump.transactionNumber, internalId);
    database_.loadFromDump(dump);
    changeHandler.reset();
    changeHandler.setTransactionState(dump.transactionNumber, dump.transactionTimestamp, std::move(internalId));
}

TournamentDump PersistenceService::dump(const std::string& appVersion, const std::string& sport) {
    // A later transaction would bring the pending changes again to a replica built from this dump.
    changeHandler.createTransaction();
    // The position is read after the cut above, so it includes the transaction just made. A
    // missing internal id is written as an empty one, which reloadFromDump turns back into none.
    return database_.dump(appVersion, sport, changeHandler.lastTransactionNumber(),
                          changeHandler.lastTransactionTimestamp(), changeHandler.lastInternalId().value_or(""),
                          clock_);
}

Promise<TournamentDump> PersistenceService::dumpLocked(const std::string& appVersion, const std::string& sport) {
    return runLocked(
        lock_, database_.tournamentId.str(),
        [this, appVersion, sport] { return Promise<TournamentDump>::resolved(scheduler_, dump(appVersion, sport)); },
        kReplayLockTimeoutMs);
}

std::vector<Transaction> PersistenceService::createTransaction() {
    return changeHandler.getNewTransactions(true);
}

Promise<void> PersistenceService::recalculateStandings() {
    return logFailure(started(scheduler_, [this] { return recalculateLoadedTournament(); }));
}

Promise<void> PersistenceService::recalculateLoadedTournament() {
    const std::optional<TournamentId> tournamentId = database_.tournaments.getTournamentId();
    // Without a tournament in the store there is nothing to recalculate, and that counts as
    // success.
    if (!tournamentId) return Promise<void>::resolved(scheduler_);
    return standings_.recalculateTournament(*this, *tournamentId);
}

void PersistenceService::recalculateAfter(const Transaction& transaction) {
    // The promise is dropped on purpose: a failure, thrown or rejected, ends in the log and does
    // not reach whoever emitted the transaction. The captured reference is used only while started
    // runs.
    static_cast<void>(logFailure(started(
        scheduler_, [this, &transaction] { return standings_.recalculateFromTransaction(*this, transaction); })));
}

Promise<void> PersistenceService::logFailure(Promise<void> work) const {
    return work.catchError(
        [log = log_](std::exception_ptr error) { log->error("Recalculating standings failed:", error); });
}

}  // namespace qor

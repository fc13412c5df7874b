#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Clock.h"
#include "engine/async/Promise.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Subject.h"
#include "engine/changes/Change.h"
#include "engine/ids/RandomSource.h"
#include "engine/log/Logger.h"
#include "engine/store/TournamentDatabase.h"
#include "engine/transactions/Transaction.h"

namespace qor {

// Applies every change to the store at once and logs it; after a quiet period
// of kBatchWindowMs the logged changes are cut into one Transaction, chained to
// the last one and announced on transactionStream.
class ChangeHandler {
public:
    static constexpr std::int64_t kBatchWindowMs = 100;

    // In manual mode batches are cut only on request.
    ChangeHandler(TournamentDatabase& database, Scheduler& scheduler, const Clock& clock, RandomSource& random,
                  bool manualMode = false);
    ~ChangeHandler();
    ChangeHandler(const ChangeHandler&) = delete;
    ChangeHandler& operator=(const ChangeHandler&) = delete;

    // Every transaction as it is cut.
    Subject<Transaction> transactionStream;

    // Applied synchronously; a logged change is logged before it is applied
    // and restarts the batch window.
    void applyChange(const Change& change, bool log = true);
    // Only the first name declared in a batch counts; an empty one is none.
    void prepareTransaction(const std::string& name);

    // Cuts the pending batch: none when it holds no lasting change. While an
    // asynchronous operation runs, only the changes logged before it began are
    // cut, so no transaction ever holds part of one. Fails with
    // NoTournamentError without a tournament and with TransactionStateError
    // when the last transaction cannot be continued.
    std::optional<Transaction> createTransaction();
    // Both cut the pending batch first.
    std::vector<Transaction> getNewTransactions(bool clear);
    std::vector<Transaction> getTransactionLog();

    std::int64_t lastTransactionNumber() const { return lastTransactionNumber_; }
    std::int64_t lastTransactionTimestamp() const { return lastTransactionTimestamp_; }
    const std::optional<std::string>& lastInternalId() const { return lastInternalId_; }
    // The last transaction to continue from. A number above -1 needs an internal
    // id (TransactionStateError).
    void setTransactionState(std::int64_t number, std::int64_t timestamp, std::optional<std::string> internalId);
    // The check of setTransactionState alone, for callers that must refuse a
    // state before they change anything else.
    static void checkTransactionState(std::int64_t number, const std::optional<std::string>& internalId);
    // A replayed transaction joins the transaction log (not the new ones) and
    // becomes the last one; without an internal id its timestamp stands in.
    void recordReplayedTransaction(const Transaction& transaction);
    // Empties the change and transaction logs, forgets the last transaction and
    // stops the timer; the declared name and the uncollected new transactions stay.
    void reset();
    bool manualMode() const { return manualMode_; }
    // The changes applied and logged since the last cut, transient ones included.
    const std::vector<Change>& changeLog() const { return changeLog_; }
    const std::optional<std::string>& declaredName() const { return declaredName_; }

    // Runs a synchronous operation so that it records all of its changes or
    // none: on failure the store is put back (every restored record announced),
    // its changes leave the change log (those of earlier operations stay) and
    // the declared name is what it was; then the failure passes on. Nests.
    // Refused with TransactionStateError, before anything runs, while the last
    // transaction cannot be continued.
    template <class Operation>
    auto runAtomically(Operation&& operation) -> std::invoke_result_t<Operation&> {
        using Result = std::invoke_result_t<Operation&>;
        const OperationStart start = beginOperation();
        if constexpr (std::is_void_v<Result>) {
            undoOnFailure(start, operation);
            endOperation(start);
        } else {
            std::optional<Result> result;
            undoOnFailure(start, [&operation, &result] { result.emplace(operation()); });
            endOperation(start);
            return std::move(*result);
        }
    }

    // The same for an operation that waits: operation() returns a Promise, and
    // its changes are kept when that promise is fulfilled and undone when it is
    // rejected (or when operation() throws). Until then the batch window does
    // not cut. The caller makes sure no other operation changes the store
    // meanwhile (the tournament's lock).
    template <class Operation>
    auto runAtomicallyAsync(Operation operation) -> std::invoke_result_t<Operation&> {
        using Result = std::invoke_result_t<Operation&>;
        std::shared_ptr<OperationStart> start = beginAsyncOperation();
        Result outcome = [&]() {
            try {
                return operation();
            } catch (...) {
                return Result::rejected(scheduler_, std::current_exception());
            }
        }();
        return outcome.catchError([this, start](std::exception_ptr error) -> Result {
            finishAsyncOperation(start, true);
            std::rethrow_exception(error);
        }).finally([this, start] { finishAsyncOperation(start, false); });
    }

private:
    void requireChainableState() const;

    struct OperationStart {
        TournamentDatabase::Savepoint savepoint;
        std::size_t changeLogLength;
        std::optional<std::string> declaredName;
        // The first name declared while the operation runs, for what is left
        // after an explicit cut took the changes before it.
        std::optional<std::string> nameDuring{};
        bool finished = false;
    };

    std::shared_ptr<OperationStart> beginAsyncOperation();
    // Keeps or undoes the operation's changes; a second call does nothing.
    void finishAsyncOperation(const std::shared_ptr<OperationStart>& start, bool failed);

    OperationStart beginOperation();
    void endOperation(const OperationStart& start);
    void rollBackOperation(const OperationStart& start);

    template <class Run>
    void undoOnFailure(const OperationStart& start, Run&& run) {
        try {
            run();
        } catch (...) {
            rollBackOperation(start);
            throw;
        }
    }

    std::optional<Transaction> cut();
    // Forgets the first cutLength logged changes after a cut.
    void dropCutChanges(std::size_t cutLength);
    void restartTimer();
    void stopTimer();
    void onBatchWindowEnd();
    void takeAsLast(const Transaction& transaction);

    TournamentDatabase& database_;
    Scheduler& scheduler_;
    const Clock& clock_;
    RandomSource& random_;
    const bool manualMode_;
    std::shared_ptr<Logger> log_;

    std::vector<Change> changeLog_;
    std::vector<Transaction> transactionLog_;
    std::vector<Transaction> newTransactions_;
    std::optional<std::string> declaredName_;
    std::optional<TimerId> timer_;
    // Asynchronous operations under way, outermost first.
    std::vector<std::shared_ptr<OperationStart>> openOperations_;
    bool cutDeferred_ = false;
    std::int64_t lastTransactionNumber_ = -1;
    std::int64_t lastTransactionTimestamp_ = -1;
    std::optional<std::string> lastInternalId_;
};

}  // namespace qor

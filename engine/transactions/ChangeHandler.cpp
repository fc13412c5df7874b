/*
 * Turns runs of logged changes into numbered transactions. A logged change goes to the log and
 * then the store and, outside manual mode, pushes a timer back; when the timer runs out, or on
 * request, the log is cut into a transaction based on the last one, which then takes its place. An
 * operation notes a savepoint, the log length and the declared name at its start, so a failure can
 * put all three back. An open asynchronous operation limits a cut to what was logged before it.
 */
#include "engine/transactions/ChangeHandler.h"

#include <cstddef>
#include <exception>

#include "engine/changes/ApplyChange.h"
#include "engine/errors/ErrorMessage.h"
#include "engine/ids/Ids.h"
#include "engine/log/LoggerFactory.h"
#include "engine/transactions/TransactionErrors.h"

namespace qor {
namespace {

bool hasText(const std::optional<std::string>& text) {
    return text.has_value() && !text->empty();
}

}  // namespace

ChangeHandler::ChangeHandler(TournamentDatabase& database, Scheduler& scheduler, const Clock& clock,
                             RandomSource& random, bool manualMode)
    : database_(database),
      scheduler_(scheduler),
      clock_(clock),
      random_(random),
      manualMode_(manualMode),
      log_(LoggerFactory::get("ChangeHandler")) {}

ChangeHandler::~ChangeHandler() {
    // The timer's callback holds this handler's address, so a pending timer must not outlive the
    // handler.
    stopTimer();
}

void ChangeHandler::applyChange(const Change& change, bool log) {
    if (log) {
        changeLog_.push_back(change);
        // The wait starts over with each logged change: with a window of 100 ms, changes at 0, 60
        // and 120 ms are cut together at 220 ms.
        if (!manualMode_) restartTimer();
    }
    // The qualifier reaches the free function, which the member of the same name hides. If
    // applying throws, the change is already logged; the rollback of an enclosing operation takes
    // it out.
    qor::applyChange(database_, change);
}

void ChangeHandler::prepareTransaction(const std::string& name) {
    if (name.empty()) return;
    if (!declaredName_) declaredName_ = name;
    // Each open operation keeps its own first name, because declaredName_ may hold an earlier one
    // that leaves with an explicit cut.
    for (const std::shared_ptr<OperationStart>& start : openOperations_) {
        if (!start->nameDuring) start->nameDuring = name;
    }
}

std::optional<Transaction> ChangeHandler::createTransaction() {
    return cut();
}

std::vector<Transaction> ChangeHandler::getNewTransactions(bool clear) {
    cut();
    std::vector<Transaction> transactions = newTransactions_;
    if (clear) newTransactions_.clear();
    return transactions;
}

std::vector<Transaction> ChangeHandler::getTransactionLog() {
    cut();
    return transactionLog_;
}

void ChangeHandler::setTransactionState(std::int64_t number, std::int64_t timestamp,
                                        std::optional<std::string> internalId) {
    // Checked before a field is written, so a refused state leaves the old one whole.
    checkTransactionState(number, internalId);
    lastTransactionNumber_ = number;
    lastTransactionTimestamp_ = timestamp;
    lastInternalId_ = std::move(internalId);
}

void ChangeHandler::checkTransactionState(std::int64_t number, const std::optional<std::string>& internalId) {
    if (number > -1 && !hasText(internalId)) throw TransactionStateError::refused(number);
}

void ChangeHandler::recordReplayedTransaction(const Transaction& transaction) {
    transactionLog_.push_back(transaction);
    // Taken without comparing numbers, unlike in takeAsLast, so a replay may also move the last
    // number down.
    lastTransactionNumber_ = transaction.number;
    lastInternalId_ = transaction.internalId ? *transaction.internalId : std::to_string(transaction.timestamp);
    lastTransactionTimestamp_ = transaction.timestamp;
}

void ChangeHandler::reset() {
    stopTimer();
    // The store keeps what the pending changes did; they just end up in no transaction.
    changeLog_.clear();
    transactionLog_.clear();
    lastTransactionNumber_ = -1;
    lastTransactionTimestamp_ = -1;
    lastInternalId_.reset();
}

void ChangeHandler::requireChainableState() const {
    if (lastTransactionNumber_ > -1 && !hasText(lastInternalId_))
        throw TransactionStateError::unchainable(lastTransactionNumber_);
}

std::shared_ptr<ChangeHandler::OperationStart> ChangeHandler::beginAsyncOperation() {
    auto start = std::make_shared<OperationStart>(beginOperation());
    openOperations_.push_back(start);
    return start;
}

void ChangeHandler::finishAsyncOperation(const std::shared_ptr<OperationStart>& start, bool failed) {
    // After a failure, the finally step of runAtomicallyAsync calls this again with failed false;
    // without the flag it would release a savepoint already rolled back.
    if (start->finished) return;
    start->finished = true;
    std::erase(openOperations_, start);
    if (failed)
        rollBackOperation(*start);
    else
        endOperation(*start);
    if (openOperations_.empty() && cutDeferred_) {
        cutDeferred_ = false;
        if (!changeLog_.empty() && !manualMode_) restartTimer();
    }
}

ChangeHandler::OperationStart ChangeHandler::beginOperation() {
    // Refused before the savepoint is opened, so none is left behind.
    requireChainableState();
    return {database_.beginSavepoint(), changeLog_.size(), declaredName_};
}

void ChangeHandler::endOperation(const OperationStart& start) {
    database_.releaseSavepoint(start.savepoint);
}

void ChangeHandler::rollBackOperation(const OperationStart& start) {
    // The log and the name first: announcing the restored records may reach observers that read them.
    if (changeLog_.size() > start.changeLogLength) changeLog_.resize(start.changeLogLength);
    declaredName_ = start.declaredName;
    // An empty log has no batch to end; the window is opened again by the next change.
    if (changeLog_.empty()) stopTimer();
    database_.rollbackTo(start.savepoint);
}

std::optional<Transaction> ChangeHandler::cut() {
    // An operation under way keeps its changes until it ends.
    const bool operationOpen = !openOperations_.empty();
    // The outermost operation comes first and has the lowest mark: with five changes logged and
    // three of them before it, only those three are cut.
    const std::size_t cutLength = operationOpen ? openOperations_.front()->changeLogLength : changeLog_.size();
    const std::optional<std::string> cutName = operationOpen ? openOperations_.front()->declaredName : declaredName_;
    std::vector<Json> lasting;
    std::optional<ChangeKind> firstKind;
    for (std::size_t i = 0; i < cutLength; ++i) {
        const Change& change = changeLog_[i];
        if (isTransient(change.kind)) continue;
        if (!firstKind) firstKind = change.kind;
        lasting.push_back(change.toJson());
    }
    if (lasting.empty()) {
        dropCutChanges(cutLength);
        return std::nullopt;
    }
    // Both checks throw before the log is touched, so a batch that cannot be cut stays pending.
    const std::optional<TournamentId> tournamentId = database_.tournaments.getTournamentId();
    if (!tournamentId) throw NoTournamentError();
    requireChainableState();

    // After number 4 with id "a" comes number 5 based on "a"; after -1 comes number 0 based on
    // nothing.
    const bool continuesChain = lastTransactionNumber_ > -1;
    const std::int64_t number = continuesChain ? lastTransactionNumber_ + 1 : 0;
    const std::optional<std::string> basedOn = continuesChain ? lastInternalId_ : std::nullopt;
    std::string name = cutName ? *cutName : changeKindName(*firstKind);
    Transaction transaction = Transaction::cut(*tournamentId, clock_.nowMs(), std::move(lasting), number, basedOn,
                                               std::move(name), randomId(random_));

    // The log is emptied and the last transaction set before the announcement, so an observer that
    // calls back in does not cut the same batch twice.
    dropCutChanges(cutLength);
    transactionLog_.push_back(transaction);
    newTransactions_.push_back(transaction);
    takeAsLast(transaction);
    transactionStream.next(transaction);
    return transaction;
}

void ChangeHandler::dropCutChanges(std::size_t cutLength) {
    if (openOperations_.empty()) {
        stopTimer();
        changeLog_.clear();
        declaredName_.reset();
        return;
    }
    changeLog_.erase(changeLog_.begin(), changeLog_.begin() + static_cast<std::ptrdiff_t>(cutLength));
    declaredName_ = openOperations_.front()->nameDuring;
    // The marks move with the erased front: starts at 3 and 5 become 0 and 2 after a cut of three.
    for (const std::shared_ptr<OperationStart>& start : openOperations_) {
        start->changeLogLength -= cutLength;
        start->declaredName.reset();
    }
    cutDeferred_ = true;
}

void ChangeHandler::takeAsLast(const Transaction& transaction) {
    // A number at or below the last is ignored, so the chain does not move back here.
    if (lastTransactionNumber_ > -1 && transaction.number <= lastTransactionNumber_) return;
    lastTransactionNumber_ = transaction.number;
    lastInternalId_ = transaction.internalId;
    lastTransactionTimestamp_ = transaction.timestamp;
}

void ChangeHandler::restartTimer() {
    stopTimer();
    timer_ = scheduler_.setTimeout([this] { onBatchWindowEnd(); }, kBatchWindowMs);
}

void ChangeHandler::stopTimer() {
    if (timer_) scheduler_.clearTimeout(*timer_);
    timer_.reset();
}

void ChangeHandler::onBatchWindowEnd() {
    // This timer has fired, so its id must not be cleared later.
    timer_.reset();
    if (!openOperations_.empty()) {
        cutDeferred_ = true;
        return;
    }
    // Nobody waits on the timer: a batch that cannot be cut stays pending, and
    // the next operation or explicit cut fails with the reason.
    try {
        cut();
    } catch (const std::exception& error) {
        log_->error("Could not cut the pending changes into a transaction:", errorToMessage(error));
    }
}

}  // namespace qor

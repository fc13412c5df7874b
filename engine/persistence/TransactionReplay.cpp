/*
 * Brings a stored transaction into the store through the change handler. One call cuts pending
 * local changes, migrates the transaction, skips it if already known, checks that it follows the
 * last one, applies its changes, records it and may announce it. The handler holds the last number
 * and id that these checks compare with, so the order of the steps matters.
 */
#include "engine/persistence/TransactionReplay.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/changes/Change.h"
#include "engine/log/LoggerFactory.h"
#include "engine/persistence/StoredChangeKind.h"
#include "engine/persistence/TransactionMigration.h"
#include "engine/persistence/TransactionSequenceError.h"

namespace qor {

// Both references are kept, so the database and the handler must outlive this object.
TransactionReplay::TransactionReplay(const TournamentDatabase& database, ChangeHandler& handler)
    // Replay is the handler's work: its records carry the handler's name.
    : database_(database), handler_(handler), log_(LoggerFactory::get("ChangeHandler")) {}

bool TransactionReplay::replay(const Transaction& stored, const ReplayOptions& options) {
    // Local changes still waiting for the batch window were applied before
    // this transaction, so they are cut first: the log keeps the order in
    // which the store saw the changes.
    handler_.createTransaction();
    const Transaction transaction = toCurrentFormat(stored, database_);
    // Comes before the sequence check, which would report a transaction already passed as out of
    // sequence.
    if (isKnown(transaction)) {
        log_->debug("[" + transaction.tournamentId.str() + "] Skipped transaction " +
                    std::to_string(transaction.number) + ": this.tournament has a higher or same revision");
        return false;
    }
    checkSequence(transaction, options.force);
    applyChanges(transaction, options.force);
    // Reached only when applyChanges returns; an error thrown there skips both recording and
    // announcing. The migrated copy is what gets recorded.
    handler_.recordReplayedTransaction(transaction);
    if (options.emit) handler_.transactionStream.next(transaction);
    return true;
}

// With 5 as the last number, 4 is known, and 5 only if its internalId matches too. A different
// transaction numbered 5 goes on to checkSequence and fails there as not next.
bool TransactionReplay::isKnown(const Transaction& transaction) const {
    const std::int64_t last = handler_.lastTransactionNumber();
    if (last > -1 && transaction.number < last) return true;
    return transaction.number == last && transaction.internalId == handler_.lastInternalId();
}

void TransactionReplay::checkSequence(const Transaction& transaction, bool force) {
    const std::int64_t last = handler_.lastTransactionNumber();
    std::optional<TransactionSequenceError> error;
    if (transaction.number != last + 1) {
        error = TransactionSequenceError::notNext(transaction.number, last);
    } else if (transaction.basedOn && !transaction.basedOn->empty() &&
               transaction.basedOn != handler_.lastInternalId()) {
        error = TransactionSequenceError::notBasedOnLast(transaction.number);
    }
    if (!error) return;
    if (!force) throw *error;
    log_->error(error->what());
}

void TransactionReplay::applyChanges(const Transaction& transaction, bool force) {
    for (const Json& change : transaction.changes) {
        try {
            // Parsing happens inside the try, so a malformed change is treated like one that fails
            // to apply.
            handler_.applyChange(Change::fromJson(change), false);
        } catch (const std::exception& failure) {
            const std::string message = "Error while applying change " + storedChangeKind(change) +
                                        " from transaction " + std::to_string(transaction.number);
            if (!force) {
                log_->error(message);
                // Rethrows the original error with its own type. With force it goes no further, so
                // it is logged along with the message and the loop moves on.
                throw;
            }
            log_->error(message, failure);
        }
    }
}

}  // namespace qor

#pragma once

#include <memory>

#include "engine/log/Logger.h"
#include "engine/persistence/ReplayOptions.h"
#include "engine/store/TournamentDatabase.h"
#include "engine/transactions/ChangeHandler.h"
#include "engine/transactions/Transaction.h"

namespace qor {

// Applies stored transactions through the change handler without logging
// their changes, so the same changes in the same order rebuild the same store.
// Synchronous; the persistence service runs it under the tournament's lock.
class TransactionReplay {
public:
    TransactionReplay(const TournamentDatabase& database, ChangeHandler& handler);

    // False when the handler already has this transaction or a later one.
    // Without force, fails with TransactionSequenceError before applying
    // anything when the transaction does not continue the last one, and with
    // the change's own error when one fails (earlier changes stay applied and
    // the transaction is not recorded).
    bool replay(const Transaction& transaction, const ReplayOptions& options = {});

private:
    bool isKnown(const Transaction& transaction) const;
    void checkSequence(const Transaction& transaction, bool force);
    void applyChanges(const Transaction& transaction, bool force);

    const TournamentDatabase& database_;
    ChangeHandler& handler_;
    std::shared_ptr<Logger> log_;
};

}  // namespace qor

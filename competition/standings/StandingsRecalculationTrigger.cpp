/*
 * Listens to the transaction stream and hands each transaction to StandingsService, which decides
 * whether anything must be recomputed. Exceptions end here and go to the log with the
 * transaction's number.
 */
#include "competition/standings/StandingsRecalculationTrigger.h"

#include <exception>
#include <utility>

#include "competition/standings/StandingsService.h"
#include "engine/errors/ErrorMessage.h"

namespace qor {

// The callback uses reader_, writer_ and log_ through this. Members are initialised in declaration
// order, so subscription_ must stay declared last, or a transaction could arrive before they are
// set.
StandingsRecalculationTrigger::StandingsRecalculationTrigger(Subject<Transaction>& transactionStream,
                                                             const TournamentReader& reader, TournamentWriter& writer,
                                                             std::shared_ptr<Logger> log)
    : reader_(reader),
      writer_(writer),
      log_(std::move(log)),
      subscription_(transactionStream.subscribe([this](const Transaction& t) { onTransaction(t); })) {}

void StandingsRecalculationTrigger::onTransaction(const Transaction& transaction) {
    try {
        StandingsService::recalculateFromTransaction(reader_, writer_, transaction);
    } catch (...) {
        log_->error("Error while recalculating standings after transaction", transaction.number,
                    errorToMessage(std::current_exception()));
    }
}

}  // namespace qor

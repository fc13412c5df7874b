#pragma once

#include <memory>

#include "engine/async/Subject.h"
#include "engine/log/Logger.h"
#include "engine/reader/TournamentReader.h"
#include "engine/transactions/Transaction.h"
#include "engine/writer/TournamentWriter.h"

namespace qor {

// Recomputes the tournament's standings after every transaction on the
// stream that holds a change standings depend on. A failure is written to the
// given log and does not reach the stream: the transaction stands.
class StandingsRecalculationTrigger {
public:
    StandingsRecalculationTrigger(Subject<Transaction>& transactionStream, const TournamentReader& reader,
                                  TournamentWriter& writer, std::shared_ptr<Logger> log);
    StandingsRecalculationTrigger(const StandingsRecalculationTrigger&) = delete;
    StandingsRecalculationTrigger& operator=(const StandingsRecalculationTrigger&) = delete;

private:
    void onTransaction(const Transaction& transaction);

    const TournamentReader& reader_;
    TournamentWriter& writer_;
    std::shared_ptr<Logger> log_;
    Subscription subscription_;
};

}  // namespace qor

#pragma once

#include "engine/async/Scheduler.h"
#include "engine/persistence/StandingsRecalculation.h"

namespace qor {

// The persistence service's standings work done by the standings service,
// through the service's own reader and writer. It runs at once; a failure
// rejects the promise, which the persistence service logs.
class StandingsServiceRecalculation final : public StandingsRecalculation {
public:
    explicit StandingsServiceRecalculation(Scheduler& scheduler) : scheduler_(scheduler) {}

    Promise<void> recalculateFromTransaction(PersistenceService& persistence, const Transaction& transaction) override;
    Promise<void> recalculateTournament(PersistenceService& persistence, const TournamentId& tournamentId) override;

private:
    Scheduler& scheduler_;
};

}  // namespace qor

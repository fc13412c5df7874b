/*
 * Adapts the synchronous StandingsService to the promise interface of the persistence service. The
 * work is finished before the promise is created, so the promise is already resolved when the
 * caller gets it.
 */
#include "competition/standings/StandingsServiceRecalculation.h"

#include "competition/standings/StandingsService.h"
#include "engine/persistence/PersistenceService.h"

namespace qor {

Promise<void> StandingsServiceRecalculation::recalculateFromTransaction(PersistenceService& persistence,
                                                                        const Transaction& transaction) {
    // The returned bool is dropped: the caller cannot tell a recomputation from a transaction that
    // changed nothing.
    StandingsService::recalculateFromTransaction(persistence.reader, persistence.writer, transaction);
    return Promise<void>::resolved(scheduler_);
}

Promise<void> StandingsServiceRecalculation::recalculateTournament(PersistenceService& persistence,
                                                                   const TournamentId& tournamentId) {
    StandingsService::recalculateTournament(persistence.reader, persistence.writer, tournamentId);
    return Promise<void>::resolved(scheduler_);
}

}  // namespace qor

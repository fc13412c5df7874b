#pragma once

#include "engine/async/Promise.h"
#include "engine/ids/IdKinds.h"
#include "engine/transactions/Transaction.h"

namespace qor {

class PersistenceService;

// The standings work the persistence service sets off; the standings service
// does it through the service's reader and writer.
class StandingsRecalculation {
public:
    virtual ~StandingsRecalculation() = default;
    // After every transaction on the transaction stream, cut or replayed with emission.
    virtual Promise<void> recalculateFromTransaction(PersistenceService& persistence,
                                                     const Transaction& transaction) = 0;
    // Every group of the tournament, one after the other.
    virtual Promise<void> recalculateTournament(PersistenceService& persistence, const TournamentId& tournamentId) = 0;
};

}  // namespace qor

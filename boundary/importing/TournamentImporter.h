#pragma once

#include <memory>
#include <vector>

#include "boundary/export/TournamentExport.h"
#include "engine/async/Clock.h"
#include "engine/async/Promise.h"
#include "engine/async/Scheduler.h"
#include "engine/ids/IdKinds.h"
#include "engine/ids/RandomSource.h"
#include "engine/lock/ResourceLock.h"
#include "engine/persistence/PersistenceService.h"
#include "engine/transactions/Transaction.h"

namespace qor {

struct ImportOptions {
    bool streamsEnabled = false;
};

struct ImportedTournament {
    TournamentId tournamentId{};  // the tree's `_id`
    // Holds the new store, and the standings work it runs on, for as long as it is kept.
    std::shared_ptr<PersistenceService> persistence{};
    std::vector<Transaction> transactions{};  // the one transaction IMPORT_TOURNAMENT, numbered 0
};

// Brings an export tree, exported or converted from an older document, into a
// fresh store as one transaction IMPORT_TOURNAMENT numbered 0 with no
// predecessor. Every id of the tree stays as it is; the tree's standings rows
// are not taken over but recalculated. The whole tree is checked before
// anything is written: a failure (TournamentFileError, or the store's own
// error) rejects the promise and drops the new store, so it leaves nothing
// behind.
class TournamentImporter {
public:
    static constexpr char kTransactionName[] = "IMPORT_TOURNAMENT";

    // As a persistence service takes them: the page's scheduler, random
    // source and lock. No clock: the system clock stamps the transaction.
    TournamentImporter(Scheduler& scheduler, RandomSource& random, ResourceLock& lock, const Clock* clock = nullptr);

    Promise<ImportedTournament> import(const TournamentExportTree& tree, const ImportOptions& options = {});

private:
    Promise<ImportedTournament> importChecked(const TournamentExportTree& tree, const ImportOptions& options);

    Scheduler& scheduler_;
    RandomSource& random_;
    ResourceLock& lock_;
    SystemClock systemClock_;
    const Clock& clock_;
};

}  // namespace qor

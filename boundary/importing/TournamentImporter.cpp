/*
 * Reads an export tree into a plan, writes the plan into a new store and hands back the store with
 * its transactions once the standings are recalculated. The transaction is prepared before the
 * first write, so the written changes gather in it, and it is created after the recalculation, so
 * that work belongs to it too. One shared object owns the store, the standings work and the
 * service through all steps.
 */
#include "boundary/importing/TournamentImporter.h"

#include <exception>
#include <utility>

#include "boundary/importing/ImportPlanReader.h"
#include "boundary/importing/WriteImportPlan.h"
#include "competition/standings/StandingsServiceRecalculation.h"

namespace qor {
namespace {

// A persistence service together with the store and the standings work it
// refers to, so that the caller keeps them alive by keeping the service.
struct OwnedPersistence {
    OwnedPersistence(const TournamentId& tournamentId, bool streamsEnabled, Scheduler& scheduler, RandomSource& random,
                     ResourceLock& lock, const Clock& clock)
        : database(tournamentId, streamsEnabled),
          standings(scheduler),
          persistence(database, PersistenceOptions{.timestampGenerator = &clock}, scheduler, random, lock, standings) {}

    // The order of these members matters: persistence is built last, from references to the two
    // above it, and is destroyed first.
    TournamentDatabase database;
    StandingsServiceRecalculation standings;
    PersistenceService persistence;
};

}  // namespace

TournamentImporter::TournamentImporter(Scheduler& scheduler, RandomSource& random, ResourceLock& lock,
                                       const Clock* clock)
    : scheduler_(scheduler), random_(random), lock_(lock), clock_(clock != nullptr ? *clock : systemClock_) {}

Promise<ImportedTournament> TournamentImporter::import(const TournamentExportTree& tree, const ImportOptions& options) {
    try {
        // Errors thrown before a promise exists, as by a malformed tree, become a rejection here,
        // so callers handle failure in one place.
        return importChecked(tree, options);
    } catch (...) {
        return Promise<ImportedTournament>::rejected(scheduler_, std::current_exception());
    }
}

Promise<ImportedTournament> TournamentImporter::importChecked(const TournamentExportTree& tree,
                                                              const ImportOptions& options) {
    const importing::ImportPlan plan = importing::readImportPlan(tree, toIsoString(clock_.nowMs()));
    const TournamentId tournamentId = plan.tournament.id;
    auto owned =
        std::make_shared<OwnedPersistence>(tournamentId, options.streamsEnabled, scheduler_, random_, lock_, clock_);
    owned->persistence.prepareTransaction(kTransactionName);
    importing::writeImportPlan(plan, owned->persistence);
    // The continuation may run after this method has returned and the plan is gone, so it holds
    // the owner and the id by value.
    return owned->standings.recalculateTournament(owned->persistence, tournamentId).then([owned, tournamentId] {
        std::vector<Transaction> transactions = owned->persistence.createTransaction();
        // This pointer addresses the service but shares ownership of the whole OwnedPersistence.
        return ImportedTournament{.tournamentId = tournamentId,
                                  .persistence = std::shared_ptr<PersistenceService>(owned, &owned->persistence),
                                  .transactions = std::move(transactions)};
    });
}

}  // namespace qor

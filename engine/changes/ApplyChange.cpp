/*
 * Routes a change through the appliers of all record types, one after the other, with no dispatch
 * on its kind. One change can thus touch several record types, and an applier must leave the store
 * alone for kinds that do not concern it.
 */
#include "engine/changes/ApplyChange.h"

#include <array>

#include "engine/changes/appliers/ActiveMatchApplier.h"
#include "engine/changes/appliers/CourtApplier.h"
#include "engine/changes/appliers/DisciplineApplier.h"
#include "engine/changes/appliers/EntryApplier.h"
#include "engine/changes/appliers/EntryFeePaymentApplier.h"
#include "engine/changes/appliers/GroupApplier.h"
#include "engine/changes/appliers/MatchApplier.h"
#include "engine/changes/appliers/PreRegistrationApplier.h"
#include "engine/changes/appliers/ReannouncementApplier.h"
#include "engine/changes/appliers/RoundApplier.h"
#include "engine/changes/appliers/StageApplier.h"
#include "engine/changes/appliers/StandingsApplier.h"
#include "engine/changes/appliers/TournamentApplier.h"

namespace qor {
namespace {

using Applier = void (*)(TournamentDatabase&, const Change&);

// Dependent records come before what they belong to, ending with the tournament. The size must
// match the list: with fewer entries than 13 the rest would be null pointers and calling them
// would crash.
constexpr std::array<Applier, 13> kAppliersInOrder{
    changes::applyToReannouncements,  changes::applyToActiveMatches, changes::applyToStandings,
    changes::applyToEntryFeePayments, changes::applyToCourts,        changes::applyToEntries,
    changes::applyToPreRegistrations, changes::applyToRounds,        changes::applyToMatches,
    changes::applyToGroups,           changes::applyToStages,        changes::applyToDisciplines,
    changes::applyToTournament,
};

}  // namespace

void applyChange(TournamentDatabase& database, const Change& change) {
    // An exception from one applier leaves the loop, so the later ones do not run for this change.
    for (const Applier applier : kAppliersInOrder) applier(database, change);
}

}  // namespace qor

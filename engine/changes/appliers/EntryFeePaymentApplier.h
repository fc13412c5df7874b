#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// MARK_DISCIPLINES_PAID; payments leave with their discipline and follow a replaced entry.
void applyToEntryFeePayments(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

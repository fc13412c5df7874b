#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Acts on REMOVE_DISCIPLINE, MARK_DISCIPLINES_PAID and REPLACE_ENTRY_IN_DISCIPLINE; ignores the others.
void applyToEntryFeePayments(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Acts on the entry and assignment kinds, REMOVE_DISCIPLINE, REMOVE_GROUP and
// REPLACE_ENTRY_IN_DISCIPLINE; ignores the others.
void applyToEntries(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

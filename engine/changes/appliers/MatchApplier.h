#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Acts on REMOVE_GROUP_DATA, the match kinds, REMOVE_ACTIVE_MATCHES_FROM_DISCIPLINE and
// REPLACE_ENTRY_IN_DISCIPLINE; ignores the others.
void applyToMatches(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

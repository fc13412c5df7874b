#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Acts on REMOVE_DISCIPLINE, REMOVE_GROUP_DATA, REMOVE_MATCHES, ANNOUNCE_MATCHES,
// UNANNOUNCE_MATCHES, REMOVE_COURTS, ADD_ACTIVE_MATCHES, REMOVE_ACTIVE_MATCHES,
// REMOVE_ACTIVE_MATCHES_FROM_DISCIPLINE and REPLACE_ENTRY_IN_DISCIPLINE; ignores the others.
void applyToActiveMatches(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

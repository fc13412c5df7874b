#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Acts on REMOVE_GROUP_DATA, MOVE_ENTRY_TO_DISCIPLINE, REPLACE_ENTRY_IN_DISCIPLINE and the
// transient UPDATE_STANDINGS and REMOVE_STANDINGS; ignores the others.
void applyToStandings(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

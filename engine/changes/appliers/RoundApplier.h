#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Acts on REMOVE_GROUP_DATA, ADD_ROUND, UPDATE_ROUND and REMOVE_ROUND; ignores the others.
void applyToRounds(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

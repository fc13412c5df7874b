#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Acts on ADD_GROUP, UPDATE_GROUP and REMOVE_GROUP (which renumbers the stage's other groups);
// ignores the others.
void applyToGroups(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Rounds; a group's data leaves with REMOVE_GROUP_DATA.
void applyToRounds(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

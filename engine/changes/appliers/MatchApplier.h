#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Matches and their states.
void applyToMatches(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

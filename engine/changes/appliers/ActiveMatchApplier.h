#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Active matches leave with their discipline, group, matches and courts; announcing sets their flag.
void applyToActiveMatches(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

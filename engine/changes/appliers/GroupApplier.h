#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Groups; removing one renumbers the others of its stage.
void applyToGroups(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

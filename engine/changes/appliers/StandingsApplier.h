#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// The transient standings changes, and rows following their group and entry.
void applyToStandings(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

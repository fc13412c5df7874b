#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Entries and their assignments.
void applyToEntries(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Acts on REMOVE_DISCIPLINE, REPLACE_ENTRY_IN_DISCIPLINE and the pre-registration kinds;
// ignores the others.
void applyToPreRegistrations(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Pre-registrations; they leave with their discipline and follow a replaced entry.
void applyToPreRegistrations(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

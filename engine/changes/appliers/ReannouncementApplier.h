#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Acts on ADD_REANNOUNCEMENT, CLEAR_REANNOUNCEMENTS, REMOVE_GROUP_DATA and
// REPLACE_ENTRY_IN_DISCIPLINE; ignores the others.
void applyToReannouncements(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

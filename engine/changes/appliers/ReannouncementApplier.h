#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// ADD_REANNOUNCEMENT, CLEAR_REANNOUNCEMENTS, REMOVE_GROUP_DATA, REPLACE_ENTRY_IN_DISCIPLINE.
void applyToReannouncements(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

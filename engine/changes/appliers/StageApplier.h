#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// ADD_STAGE, UPDATE_STAGE, REMOVE_STAGE.
void applyToStages(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

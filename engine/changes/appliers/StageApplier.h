#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Acts on ADD_STAGE, UPDATE_STAGE and REMOVE_STAGE; ignores the others.
void applyToStages(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

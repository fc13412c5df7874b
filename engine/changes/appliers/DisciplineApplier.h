#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Acts on ADD_DISCIPLINE, UPDATE_DISCIPLINE and REMOVE_DISCIPLINE; ignores the others.
void applyToDisciplines(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

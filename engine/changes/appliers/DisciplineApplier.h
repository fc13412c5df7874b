#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// ADD_DISCIPLINE, UPDATE_DISCIPLINE, REMOVE_DISCIPLINE.
void applyToDisciplines(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

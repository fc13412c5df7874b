#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// ADD_TOURNAMENT, UPDATE_TOURNAMENT, UPDATE_TOURNAMENT_OPTIONS.
void applyToTournament(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

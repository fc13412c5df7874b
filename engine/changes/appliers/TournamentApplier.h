#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Acts on ADD_TOURNAMENT, UPDATE_TOURNAMENT and UPDATE_TOURNAMENT_OPTIONS; ignores the others.
void applyToTournament(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

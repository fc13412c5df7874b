#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Acts on REMOVE_DISCIPLINE, REMOVE_GROUP (both leave the court assignments), ADD_COURTS,
// SAVE_COURTS, REMOVE_COURTS and SAVE_COURT_ASSIGNMENTS; ignores the others.
void applyToCourts(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

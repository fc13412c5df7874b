#pragma once

#include "engine/changes/Change.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// Courts and their assignments; removed disciplines and groups leave the assignments.
void applyToCourts(TournamentDatabase& database, const Change& change);

}  // namespace qor::changes

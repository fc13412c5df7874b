#pragma once

#include <vector>

#include "competition/standings/GroupStandingsInput.h"
#include "engine/records/StandingsRow.h"

namespace qor::standings {

// The group's rows, one per assigned entry (deactivated ones included),
// sorted by the stage's configuration, numbered and hashed.
std::vector<StandingsRow> computeGroupStandings(const GroupStandingsInput& input);

}  // namespace qor::standings

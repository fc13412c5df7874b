#pragma once

#include <vector>

#include "competition/standings/MatchRating.h"
#include "competition/standings/StatsKeys.h"

namespace qor::standings {

// sb: the points of every opponent beaten, half of those of every opponent
// drawn against; a drawn team's players sum the opposing players. Needs the
// final points.
void addSonnebornBerger(StatsTable& table, const std::vector<RatedMatch>& playedMatches);

}  // namespace qor::standings

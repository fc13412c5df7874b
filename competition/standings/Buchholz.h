#pragma once

#include <vector>

#include "competition/standings/MatchRating.h"
#include "competition/standings/StatsKeys.h"

namespace qor::standings {

// bh1 sums the opponents' points, bh2 their bh1; averageBh1 and averageBh2
// are the same over the opponents' points per match and their own average
// opponent value, each divided by the number of opponents. A drawn team's
// players count each opposing player. Needs the final points per match.
void addBuchholz(StatsTable& table, const std::vector<RatedMatch>& playedMatches);

}  // namespace qor::standings

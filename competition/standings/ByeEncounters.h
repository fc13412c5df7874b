#pragma once

#include <vector>

#include "competition/standings/StandingsRules.h"
#include "engine/records/Match.h"

namespace qor::standings {

// The opponent a rated bye is played against.
inline constexpr const char* kByeOpponent = "<dummy>";

// The result a rated bye counts as, one encounter per match configuration:
// numSets sets won numPoints : round(numPoints / 2), and from two sets on
// round(numSets / 2) sets lost the other way round; every second encounter
// (odd k) is the mirror image, so with two configurations the bye is a draw.
std::vector<EncounterResult> byeEncounters(const StandingsRules& rules);

}  // namespace qor::standings

#pragma once

#include <map>
#include <string>
#include <vector>

#include "competition/standings/StandingStats.h"
#include "engine/records/Match.h"

namespace qor::standings {

// Stats by key; a key read for the first time starts empty.
using StatsTable = std::map<std::string, StandingStats>;

// The keys that receive every increment of a side: the entry id, or for a
// drawn team each player and the team's key. None for an empty side.
std::vector<std::string> statsKeys(const MatchSide& side);

// The players a side stands for in the opponent sums: a drawn team's players,
// otherwise the entry itself.
std::vector<std::string> memberKeys(const MatchSide& side);

bool isDrawnTeam(const MatchSide& side);

}  // namespace qor::standings

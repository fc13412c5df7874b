#pragma once

#include <vector>

#include "competition/standings/GroupRounds.h"
#include "competition/standings/StandingsRules.h"
#include "competition/standings/StatsKeys.h"
#include "engine/ids/IdKinds.h"

namespace qor::standings {

// Every counter and tie-break value of a group from its rounds: played
// matches and byes round by round, then Buchholz and Sonneborn-Berger over
// the played matches. Each entry id starts with an empty record.
StatsTable computeGroupStats(const GroupRounds& rounds, const std::vector<EntryId>& entryIds,
                             const StandingsRules& rules);

}  // namespace qor::standings

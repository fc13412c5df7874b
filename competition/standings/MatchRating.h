#pragma once

#include <array>

#include "competition/standings/MatchTally.h"
#include "competition/standings/StandingsRules.h"
#include "competition/standings/StatsKeys.h"
#include "engine/records/Match.h"

namespace qor::standings {

// A played match as the tie-breaks read it again.
struct RatedMatch {
    std::array<MatchSide, 2> sides{};
    MatchTally tally{};
};

// Counts a played match of round number roundNumber (1-based) for every key
// of both sides. The derived values are left to the caller.
void rateMatch(StatsTable& table, const RatedMatch& match, int roundNumber, const StandingsRules& rules);

// A bye marks its round; with byeRating it is also rated as a match against
// the bye opponent.
void rateBye(StatsTable& table, const MatchSide& side, int roundNumber, const StandingsRules& rules);

}  // namespace qor::standings

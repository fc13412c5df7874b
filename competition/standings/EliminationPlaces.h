#pragma once

#include <vector>

#include "competition/standings/BracketPlace.h"
#include "competition/standings/GroupRounds.h"
#include "competition/standings/StandingStats.h"
#include "competition/standings/StandingsRules.h"

namespace qor::standings {

// What single-elimination places are read from.
struct EliminationShape {
    int rounds = 0;
    // The third-place match is played: it is wanted, not skipped, and both
    // semi-finals can send it a loser.
    bool thirdPlacePlayed = false;
    std::vector<int> matchesPerRound{};  // by index
};

EliminationShape eliminationShape(const GroupRounds& rounds, const StandingsRules& rules);

// Final rows: the final's two sides 1 and 2, the third-place match's 3 and 4,
// every other loser one more than the matches of the round it lost in (so
// semi-final losers share 3 when no third place is played). A row still in the
// bracket has place 0.
BracketPlace eliminationPlace(const StandingStats& stats, const EliminationShape& shape);

}  // namespace qor::standings

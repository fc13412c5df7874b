#pragma once

#include "competition/standings/BracketPlace.h"
#include "competition/standings/StandingStats.h"

namespace qor::standings {

// Final rows (in the last round, or out after a second loss): the grand
// final's winner 1 and loser 2, the loser-bracket final's loser 3, the loser
// of the round three before the last 4; a loser of loser-bracket column k
// (counted from 1 by the round it lost in) 3s + 1 for odd k, 2s + 1 for even
// k, s being the matches of the column before it. A row still playing has 0.
BracketPlace doubleEliminationPlace(const StandingStats& stats, int rounds, bool wonLastMatch);

}  // namespace qor::standings

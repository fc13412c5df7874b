#pragma once

#include "competition/standings/BracketPlace.h"
#include "competition/standings/GroupRounds.h"

namespace qor::standings {

// Match n (0-based over the rounds) plays for places 2n + 1 and 2n + 2: a bye
// gives its entry 2n + 1, a played match gives its winner 2n + 1 and its loser
// 2n + 2, all final; both sides of a match still to play (or level) hold
// 2n + 1 for now.
BracketPlaces directPlayoffsPlaces(const GroupRounds& rounds);

}  // namespace qor::standings

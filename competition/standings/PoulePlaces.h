#pragma once

#include "competition/standings/BracketPlace.h"
#include "competition/standings/GroupRounds.h"

namespace qor::standings {

// A poule of exactly five matches: the winners' match (third) decides place
// 1, the barrage (fifth) places 2 and 3, the losers' match (fourth) place 4,
// each final once its match has points. Other poules place nobody.
BracketPlaces poulePlaces(const GroupRounds& rounds);

}  // namespace qor::standings

#pragma once

#include "competition/modes/Schedule.h"
#include "competition/poules/PouleLayout.h"
#include "competition/seeding/CrossGroupRanking.h"
#include "engine/records/StandingsRow.h"

namespace qor {

// The row's entry holds a decided poule place, 1 to 4.
bool hasFinalPoulePlace(const StandingsRow& row);

// The first round of a finals stage from every poule's places 1-2 or 3-4:
// the fixed cross order for 2, 3 or 4 poules, group separation otherwise.
// Fails with PouleNotFinishedError while a row has no final place.
Seed pouleFinalsSeed(const RankedGroups& poules, PouleFinals finals);

}  // namespace qor

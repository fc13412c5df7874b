#pragma once

#include <vector>

#include "competition/standings/StandingStats.h"

namespace qor::standings {

struct CorrectedPointsRow {
    StandingStats* stats;
    bool assignmentDeactivated;
};

// Points per match corrected for entries that joined late or left: regular
// rows (first round at most 1, assignment active, at least one match) give
// the average points per match A and the threshold T = min(round(0.75 x their
// average matches), round(0.75 x their number)). A late or deactivated row
// with fewer than T matches has a corrected value (points + (matches - T) x A)
// / matches; every other row keeps its points per match.
void applyCorrectedPoints(const std::vector<CorrectedPointsRow>& rows);

}  // namespace qor::standings

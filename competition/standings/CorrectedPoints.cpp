/*
 * Works in two passes, because the average and the threshold need all regular rows before any row
 * can be corrected. pointsPerMatch must already be set.
 */
#include "competition/standings/CorrectedPoints.h"

#include <algorithm>

#include "competition/standings/Rounding.h"

namespace qor::standings {
namespace {

bool isRegular(const CorrectedPointsRow& row) {
    return row.stats->firstRound <= 1 && !row.assignmentDeactivated && row.stats->matches > 0;
}

bool joinedLateOrLeft(const CorrectedPointsRow& row) {
    return row.assignmentDeactivated || row.stats->firstRound > 1;
}

}  // namespace

void applyCorrectedPoints(const std::vector<CorrectedPointsRow>& rows) {
    int regularRows = 0;
    double pointsPerMatchSum = 0;
    double matchesSum = 0;
    for (const CorrectedPointsRow& row : rows) {
        if (!isRegular(row)) continue;
        ++regularRows;
        pointsPerMatchSum += row.stats->pointsPerMatch;
        matchesSum += row.stats->matches;
    }
    const double average = regularRows > 0 ? pointsPerMatchSum / regularRows : 0;
    // Four regular rows averaging 6 matches give min(5, 3) = 3. With an average of 1.5, a late row
    // with 4 points from 2 matches gets (4 - 1.5) / 2 = 1.25.
    const double threshold =
        regularRows > 0 ? std::min(roundHalfUp(0.75 * (matchesSum / regularRows)), roundHalfUp(0.75 * regularRows)) : 0;
    for (const CorrectedPointsRow& row : rows) {
        StandingStats& stats = *row.stats;
        stats.hasCorrectedValue = regularRows > 0 && joinedLateOrLeft(row) && stats.matches < threshold;
        // A row without matches may be flagged, but keeps its points per match to avoid dividing
        // by zero.
        if (stats.hasCorrectedValue && stats.matches > 0) {
            stats.correctedPointsPerMatch =
                roundTo2Decimals((stats.points + (stats.matches - threshold) * average) / stats.matches);
        } else {
            stats.correctedPointsPerMatch = stats.pointsPerMatch;
        }
    }
}

}  // namespace qor::standings

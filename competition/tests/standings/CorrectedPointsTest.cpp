/*
 * Checks how points per match are corrected for entries that came late or were deactivated. The
 * regular rows of a group supply an average A and a threshold T for the others, so each case hands
 * a whole table to applyCorrectedPoints and compares all rows, the regular ones included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/standings/CorrectedPoints.h"

namespace qor::standings {
namespace {

// The first four fields go in and the last two are expected. Points are a total, while corrected
// is a value per match; for a row left uncorrected it is simply points / matches. A firstRound of
// -1 means that no round was played yet.
struct RowCase {
    int firstRound;
    int matches;
    double points;
    bool deactivated;
    bool hasCorrectedValue;
    double corrected;
};

StandingStats statsOf(const RowCase& row) {
    StandingStats stats;
    stats.firstRound = row.firstRound;
    stats.matches = row.matches;
    stats.points = row.points;
    // Has to come after the assignments, as it works from the values set above.
    stats.updateDerivedValues();
    return stats;
}

void expectCorrected(const std::string& name, const std::vector<RowCase>& cases) {
    std::vector<StandingStats> stats;
    for (const RowCase& each : cases) stats.push_back(statsOf(each));
    // The rows point into stats, so stats must be complete before the first pointer is taken;
    // growing it later could move its elements.
    std::vector<CorrectedPointsRow> rows;
    for (std::size_t i = 0; i < cases.size(); ++i) rows.push_back({&stats[i], cases[i].deactivated});
    applyCorrectedPoints(rows);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(stats[i].hasCorrectedValue, cases[i].hasCorrectedValue) << name << ", row " << i;
        // Exact comparison works because the expected values, such as 1.5 and 0.5, have exact
        // binary forms.
        EXPECT_EQ(stats[i].correctedPointsPerMatch, cases[i].corrected) << name << ", row " << i;
    }
}

// Regular rows: four with 4 matches and 8, 4, 4, 0 points: A = 1, T = min(3, 3) = 3.
TEST(StandingsCorrectedPoints, LateAndDeactivatedRowsBelowTheThreshold) {
    const std::vector<RowCase> regular{
        {1, 4, 8, false, false, 2}, {1, 4, 4, false, false, 1}, {1, 4, 4, false, false, 1}, {0, 4, 0, false, false, 0}};
    // Copies the four regular rows for each case, so cases do not affect each other.
    auto with = [&regular](std::vector<RowCase> more) {
        std::vector<RowCase> rows = regular;
        rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    };
    // (points + (matches - T) x A) / matches
    expectCorrected("late, 2 matches", with({{3, 2, 4, false, true, 1.5}}));
    // One match gives (2 + (1 - 3) x 1) / 1 = 0, where the case of two matches gives (4 + (2 - 3)
    // x 1) / 2 = 1.5.
    expectCorrected("late, 1 match", with({{2, 1, 2, false, true, 0}}));
    expectCorrected("late, 3 matches: at the threshold", with({{2, 3, 3, false, false, 1}}));
    expectCorrected("deactivated, 1 match", with({{1, 1, 2, true, true, 0}}));
    // Flagged as corrected, but the value must be 0, as the formula would divide by zero matches.
    expectCorrected("deactivated without matches", with({{-1, 0, 0, true, true, 0}}));
    expectCorrected("late by round 1 counts as regular", with({{1, 1, 2, false, false, 2}}));
    expectCorrected("no first round yet counts as regular", with({{-1, 0, 0, false, false, 0}}));
}

TEST(StandingsCorrectedPoints, NoRegularRowNoCorrection) {
    expectCorrected("only late rows", {{2, 1, 2, false, false, 2}, {3, 1, 0, false, false, 0}});
    // Rows without matches do not count as regular, even from round 1, so there is no average to
    // correct with.
    expectCorrected("only rows without matches", {{1, 0, 0, false, false, 0}, {1, 0, 0, true, false, 0}});
}

// The late row with one match gets (2 + (1 - 2) x 1.5) / 1 = 0.5. The one with two matches has
// reached the threshold and keeps 2 / 2 = 1.
TEST(StandingsCorrectedPoints, ThresholdFollowsTheSmallerOfMatchesAndRows) {
    // Two regular rows with 6 matches: min(round(4.5), round(1.5)) = 2, A = (2 + 1) / 2 = 1.5.
    expectCorrected("few rows", {{1, 6, 12, false, false, 2},
                                 {1, 6, 6, false, false, 1},
                                 {4, 1, 2, false, true, 0.5},
                                 {4, 2, 2, false, false, 1}});
}

}  // namespace
}  // namespace qor::standings

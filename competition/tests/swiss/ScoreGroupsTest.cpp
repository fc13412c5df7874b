#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "competition/swiss/ScoreGroups.h"

namespace qor::swiss {
namespace {

TEST(ScoreGroups, IdealPartnerSitsHalfAGroupBelow) {
    // Half-points 4 4 4 2 2 2 0: the odd top block borrows entry 3, the next keeps 4 and 5, 6 stays alone.
    const ScoreGroups groups({4, 4, 4, 2, 2, 2, 0}, {0, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(groups.dutchDeviation(0, 2), 0);
    EXPECT_EQ(groups.dutchDeviation(1, 3), 0);
    EXPECT_EQ(groups.dutchDeviation(0, 1), 1);
    EXPECT_EQ(groups.dutchDeviation(0, 3), 1);
    EXPECT_EQ(groups.dutchDeviation(4, 5), 0);
    // Across blocks: pool size plus the distance in the standings.
    EXPECT_EQ(groups.dutchDeviation(2, 4), 7 + 2);
    EXPECT_EQ(groups.dutchDeviation(5, 6), 7 + 1);
}

TEST(ScoreGroups, OrdersByHalfPointsThenPosition) {
    // Entry 2 leads on points although it stands last in the list.
    const ScoreGroups groups({0, 0, 2, 2}, {0, 1, 2, 3});
    EXPECT_EQ(groups.dutchDeviation(2, 3), 0);
    EXPECT_EQ(groups.dutchDeviation(0, 1), 0);
    EXPECT_EQ(groups.dutchDeviation(0, 2), 4 + 2);
}

TEST(ScoreGroups, AnEntryOutsideThePoolFails) {
    const ScoreGroups groups({0, 0}, {0, 1});
    EXPECT_THROW(
        {
            try {
                groups.dutchDeviation(0, 2);
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "dutchDev: entry is not part of the model pool");
                throw;
            }
        },
        std::out_of_range);
}

}  // namespace
}  // namespace qor::swiss

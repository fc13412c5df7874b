/*
 * Checks the arithmetic that gives both brackets their shape: how many rounds or columns a size
 * has, and how many matches each holds. The match counts take an index and the total number of
 * rounds or columns, not the bracket size, so the totals have to be worked out first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "competition/elimination/BracketSizes.h"

namespace qor {
namespace {

struct SizeCase {
    int bracketSize;
    int rounds;
    std::vector<int> matchesPerRound;
    int loserColumns;
    std::vector<int> matchesPerLoserColumn;
};

// Size 8 has 4 rounds of 4, 2, 1 and 1 matches, the last two being third place and final. Its
// loser bracket has 2 * 3 - 1 = 5 columns, the last one for the grand final. Sizes 1 and 2 share
// the smallest shape, one match in each bracket.
TEST(BracketSizes, RoundsAndMatchesFollowTheBracketSize) {
    const std::vector<SizeCase> cases{
        {1, 1, {1}, 1, {1}},
        {2, 1, {1}, 1, {1}},
        {4, 3, {2, 1, 1}, 3, {1, 1, 1}},
        {8, 4, {4, 2, 1, 1}, 5, {2, 2, 1, 1, 1}},
        {16, 5, {8, 4, 2, 1, 1}, 7, {4, 4, 2, 2, 1, 1, 1}},
        {32, 6, {16, 8, 4, 2, 1, 1}, 9, {8, 8, 4, 4, 2, 2, 1, 1, 1}},
        {64, 7, {32, 16, 8, 4, 2, 1, 1}, 11, {16, 16, 8, 8, 4, 4, 2, 2, 1, 1, 1}},
    };
    for (const SizeCase& each : cases) {
        SCOPED_TRACE("size " + std::to_string(each.bracketSize));
        ASSERT_EQ(eliminationRoundCount(each.bracketSize), each.rounds);
        std::vector<int> matches;
        for (int round = 0; round < each.rounds; ++round) matches.push_back(eliminationMatchCount(round, each.rounds));
        EXPECT_EQ(matches, each.matchesPerRound);
        ASSERT_EQ(loserBracketColumnCount(each.bracketSize), each.loserColumns);
        std::vector<int> columns;
        for (int column = 0; column < each.loserColumns; ++column)
            columns.push_back(loserBracketMatchCount(column, each.loserColumns));
        EXPECT_EQ(columns, each.matchesPerLoserColumn);
    }
}

// Powers of two stay as they are, and 0 still gives 1, so the result can be used as a bracket
// size.
TEST(BracketSizes, NextPowerOfTwo) {
    const std::vector<std::pair<int, int>> cases{{0, 1}, {1, 1}, {2, 2}, {3, 4}, {5, 8}, {8, 8}, {9, 16}, {70, 128}};
    for (const auto& [n, expected] : cases) EXPECT_EQ(nextPowerOfTwo(n), expected) << n;
}

// Valid indexes run from 0 to count - 1, so 4 of 4 and 1 of 1 are the first ones refused. The
// exact message is compared for the elimination count only.
TEST(BracketSizes, AnIndexOutsideTheBracketIsRefused) {
    const std::vector<std::pair<int, int>> cases{{4, 4}, {5, 4}, {-1, 4}, {1, 1}};
    for (const auto& [index, count] : cases) {
        const std::string expected =
            "Index " + std::to_string(index) + " is out of bounds for column count " + std::to_string(count);
        try {
            (void)eliminationMatchCount(index, count);
            ADD_FAILURE() << expected;
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()), expected);
        }
        EXPECT_THROW((void)loserBracketMatchCount(index, count), std::out_of_range);
    }
}

}  // namespace
}  // namespace qor

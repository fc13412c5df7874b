/*
 * Checks which outcome combinations are tried for the running matches: all of them while that is
 * affordable, otherwise a repeatable sample of 60. The sample draws on a generator seeded by the
 * match count alone, so equal input gives equal combinations.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "competition/swiss/OutcomeCombinations.h"

namespace qor::swiss {
namespace {

// Two to the power of 32, which scales a 32-bit state to a value from 0 up to but not including 1.
constexpr double kRange = 4294967296.0;

TEST(OutcomeCombinations, TheGeneratorFollowsItsRecurrenceFromTheSeedOfTheMatchCount) {
    EXPECT_EQ(LinearCongruentialGenerator::seedFor(1), 2667021919u);
    EXPECT_EQ(LinearCongruentialGenerator::seedFor(7), 1397009465u);
    LinearCongruentialGenerator random(LinearCongruentialGenerator::seedFor(1));
    for (const double state : {231841842.0, 449446377.0, 1161093684.0, 3914541059.0}) {
        EXPECT_DOUBLE_EQ(random.next(), state / kRange);
    }
}

TEST(OutcomeCombinations, EveryCombinationWhileFewMatchesRunOrTheyAreFew) {
    struct Case {
        int matches;
        int pool;
        std::size_t expected;
    };
    // Three outcomes a match give 3^n combinations: 729 for six matches. At pool 65, three matches
    // still give all 27, but the 81 of four are cut to 60.
    const std::vector<Case> cases{
        {0, 10, 1}, {2, 10, 9}, {6, 64, 729}, {3, 65, 27}, {4, 65, 60}, {7, 20, 60},
    };
    for (const Case& each : cases) {
        const std::vector<OutcomeCombination> combinations = outcomeCombinations(each.matches, each.pool);
        EXPECT_EQ(combinations.size(), each.expected) << each.matches << " matches, pool " << each.pool;
        for (const OutcomeCombination& combination : combinations) {
            EXPECT_EQ(combination.size(), static_cast<std::size_t>(each.matches));
        }
        // 60 is no power of three, so it marks the sampled cases, where combinations may repeat.
        if (each.expected != 60) {
            EXPECT_EQ(std::set<OutcomeCombination>(combinations.begin(), combinations.end()).size(), each.expected);
        }
    }
}

TEST(OutcomeCombinations, SamplesStartWithTheUniformOutcomesThenFollowTheGenerator) {
    using enum MatchOutcome;
    // The values fit equal thirds in the order left, right, draw: 0.645 lies in the middle third
    // and 0.723 in the last.
    const std::vector<OutcomeCombination> combinations = outcomeCombinations(7, 20);
    EXPECT_EQ(combinations[0], OutcomeCombination(7, LeftWins));
    EXPECT_EQ(combinations[1], OutcomeCombination(7, RightWins));
    EXPECT_EQ(combinations[2], OutcomeCombination(7, Draw));
    // The first generator values for 7 matches: 0.645, 0.723, 0.042, 0.204 ...
    EXPECT_EQ(std::vector<MatchOutcome>(combinations[3].begin(), combinations[3].begin() + 4),
              (std::vector<MatchOutcome>{RightWins, Draw, LeftWins, LeftWins}));
}

}  // namespace
}  // namespace qor::swiss

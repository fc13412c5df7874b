/*
 * Checks the round robin rotation from its number tables up to finished rounds. A plan holds a
 * base list of entry numbers, a cycle that says which number follows which, and how many shifted
 * copies of the base to add. calculatePairs expands this into a list of pairs, and
 * RoundRobinRounds delivers rounds of entries, swapping the sides in every second cycle. The last
 * test checks the properties of the schedule for 2 to 80 entries instead of comparing fixed texts.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "competition/roundrobin/RoundRobinRounds.h"
#include "competition/roundrobin/RoundRobinService.h"
#include "competition/tests/NumberedIds.h"
#include "competition/tests/elimination/BracketText.h"

namespace qor {
namespace {

using testing::roundTexts;

// Entries "1" .. "n" in the order given.
std::vector<EntryId> numbered(int count) {
    return testing::numberedIds(std::size_t(count));
}

// An even count needs one round less than it has entries, an odd count as many rounds as entries
// because one rests each time. Below two entries there is no round.
TEST(RoundRobinRotation, RoundsPerCycle) {
    const std::vector<std::pair<std::size_t, int>> cases{{0, 0}, {1, 0}, {2, 1}, {3, 3},
                                                         {4, 3}, {5, 5}, {6, 5}, {9, 9}};
    for (const auto& each : cases) {
        EXPECT_EQ(RoundRobinService::getNumberOfRoundRobinRounds(each.first), each.second) << each.first;
    }
}

// Number 1 is missing from the cycle because it stays in place while the others move. An odd count
// lists its numbers twice, since the base must split into pairs. For seven, the base has 7 pairs
// and two copies add 14, which makes 21, or seven rounds of three matches.
TEST(RoundRobinRotation, PlansOfEvenAndOddCounts) {
    const RotationPlan six = RoundRobinService::getPermutations(6);
    EXPECT_EQ(six.base, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(six.cycle, (std::vector<int>{3, 5, 6, 4, 2}));
    EXPECT_EQ(six.copies, 4);

    const RotationPlan seven = RoundRobinService::getPermutations(7);
    EXPECT_EQ(seven.base, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(seven.cycle, (std::vector<int>{3, 5, 7, 6, 4, 2}));
    EXPECT_EQ(seven.copies, 2);

    EXPECT_TRUE(RoundRobinService::getPermutations(1).base.empty());
}

TEST(RoundRobinRotation, PairListMapsEachCopyAlongTheCycle) {
    // The cycle maps 3 to 4, 4 to 2 and 2 back to 3, while 1 stays. The base 1:2 3:4 thus becomes
    // 1:3 4:2, and the second copy, made from the first, becomes 1:4 2:3.
    const std::vector<NumberPair> pairs = RoundRobinService::calculatePairs({1, 2, 3, 4}, {3, 4, 2}, 2);
    EXPECT_EQ(pairs, (std::vector<NumberPair>{{1, 2}, {3, 4}, {1, 3}, {4, 2}, {1, 4}, {2, 3}}));
}

TEST(RoundRobinRotation, PairListRefusesAnOddBaseNegativeCopiesAndNumbersOutsideTheCycle) {
    // No copies are asked for here, so the refusal comes from the odd base alone.
    EXPECT_THROW((void)RoundRobinService::calculatePairs({1, 2, 3}, {2, 3}, 0), std::invalid_argument);
    EXPECT_THROW((void)RoundRobinService::calculatePairs({1, 2}, {2}, -1), std::invalid_argument);
    try {
        (void)RoundRobinService::calculatePairs({1, 2, 3, 9}, {3, 4, 2}, 1);
        ADD_FAILURE() << "mapped a number outside the cycle";
    } catch (const std::invalid_argument& error) {
        // Number 1 is outside the cycle as well but is accepted as the fixed one, so the error
        // names 9.
        EXPECT_EQ(std::string(error.what()), "Entry number 9 is not in the cycle");
    }
}

TEST(RoundRobinRotation, CyclesOfThreeFourAndFive) {
    struct Case {
        int entries;
        std::vector<std::string> rounds;
    };
    // The rounds come in the reverse order of the pair list: for four entries the last copy, 1:4
    // 2:3, is played first and the base, 1:2 3:4, last. A number standing alone is the resting
    // entry.
    const std::vector<Case> cases{
        {2, {"1:2"}},
        {3, {"2:3 1", "3:1 2", "1:2 3"}},
        {4, {"1:4 2:3", "1:3 4:2", "1:2 3:4"}},
        {5, {"3:5 2:4 1", "5:2 4:1 3", "4:5 1:3 2", "5:1 2:3 4", "1:2 3:4 5"}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(roundTexts(RoundRobinRounds::calculateFull(numbered(each.entries), 0)), each.rounds) << each.entries;
    }
}

// The second argument is the number of rounds already played. For four entries, 3 means one
// finished cycle and gives swapped sides, while 6 means two and gives the original sides again.
TEST(RoundRobinRotation, LaterCyclesSwapHomeAndAwayEveryCycle) {
    EXPECT_EQ(roundTexts(RoundRobinRounds::calculateFull(numbered(4), 3)),
              (std::vector<std::string>{"4:1 3:2", "3:1 2:4", "2:1 4:3"}));
    EXPECT_EQ(roundTexts(RoundRobinRounds::calculateFull(numbered(4), 6)),
              (std::vector<std::string>{"1:4 2:3", "1:3 4:2", "1:2 3:4"}));
    // Round 7 of five entries is 5 + 2, so it is the third round of the second cycle: 4:5 1:3 2
    // with the sides swapped.
    EXPECT_EQ(roundTexts({RoundRobinRounds::calculateRound(numbered(5), 7)}), (std::vector<std::string>{"5:4 3:1 2"}));
}

TEST(RoundRobinRotation, FewerThanTwoEntriesMeetNobody) {
    // roundRobinRound gives only real matches, while calculateRound also lists the resting entry.
    // A single entry is therefore empty in the first and one lone side in the second.
    EXPECT_TRUE(RoundRobinService::roundRobinRound(numbered(1), 3).empty());
    EXPECT_EQ(roundTexts({RoundRobinRounds::calculateRound(numbered(1), 3)}), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(RoundRobinRounds::calculateRound({}, 0).empty());
    EXPECT_TRUE(RoundRobinRounds::calculateFull(numbered(1), 0).empty());
}

// Every pair meets once a cycle, nobody plays twice in a round, an odd count
// leaves exactly one entry resting, and the second cycle is the first with
// the sides swapped.
TEST(RoundRobinRotation, EveryPairMeetsOncePerCycle) {
    for (int n = 2; n <= 80; ++n) {
        const std::vector<EntryId> entries = numbered(n);
        const std::size_t cycleLength =
            static_cast<std::size_t>(RoundRobinService::getNumberOfRoundRobinRounds(entries.size()));
        // The ids are the numbers from 1 to n and serve directly as indexes, so the tables have
        // one extra place and index 0 stays unused.
        std::vector<std::vector<int>> meetings(static_cast<std::size_t>(n) + 1,
                                               std::vector<int>(static_cast<std::size_t>(n) + 1, 0));
        // Turns false at the first broken rule, which ends the loops for this n and keeps one
        // fault from being reported for each later round.
        bool sound = true;
        for (std::size_t round = 0; round < cycleLength && sound; ++round) {
            const ModeRound matches = RoundRobinRounds::calculateRound(entries, round);
            const ModeRound returned = RoundRobinRounds::calculateRound(entries, round + cycleLength);
            std::vector<int> appearances(static_cast<std::size_t>(n) + 1, 0);
            int byes = 0;
            for (std::size_t m = 0; m < matches.size(); ++m) {
                std::vector<std::size_t> sides;
                for (const MatchSide& side : matches[m]) {
                    sides.push_back(std::stoul(std::get<EntryId>(side).str()));
                    ++appearances[sides.back()];
                }
                // A match with a single side is the resting entry. It counts as an appearance but
                // not as a meeting, and there are no sides to swap.
                if (sides.size() == 1) {
                    ++byes;
                    continue;
                }
                // Recorded in both directions, so the final check can read the table without
                // knowing who was on which side.
                ++meetings[sides[0]][sides[1]];
                ++meetings[sides[1]][sides[0]];
                const ModeMatch swapped{matches[m][1], matches[m][0]};
                // Compares by position, so the later cycle must also keep the order of the matches
                // within a round.
                if (returned[m] != swapped) {
                    ADD_FAILURE() << n << " entries, round " << round << ": match " << m << " not swapped";
                    sound = false;
                }
            }
            if (byes != n % 2) {
                ADD_FAILURE() << n << " entries, round " << round << ": " << byes << " byes";
                sound = false;
            }
            for (int number = 1; number <= n; ++number) {
                // Exactly one appearance covers both faults, an entry placed twice and an entry
                // left out.
                if (appearances[static_cast<std::size_t>(number)] != 1) {
                    ADD_FAILURE() << n << " entries, round " << round << ": entry " << number << " placed "
                                  << appearances[static_cast<std::size_t>(number)] << " times";
                    sound = false;
                }
            }
        }
        // Can only be checked after the whole cycle, and is skipped when a round has already
        // failed because the table is then incomplete.
        for (std::size_t a = 1; a <= static_cast<std::size_t>(n) && sound; ++a) {
            for (std::size_t b = 1; b <= static_cast<std::size_t>(n); ++b) {
                if (meetings[a][b] != (a == b ? 0 : 1)) {
                    ADD_FAILURE() << n << " entries: " << a << " met " << b << " " << meetings[a][b] << " times";
                    sound = false;
                    break;
                }
            }
        }
    }
}

}  // namespace
}  // namespace qor

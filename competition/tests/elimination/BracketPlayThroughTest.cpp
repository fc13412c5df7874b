/*
 * Plays whole brackets for 2 to 70 entries and then checks what must hold at the end, whatever the
 * results were. PlayThrough does its work in the constructor: it gives each ready match a winner,
 * has the bracket drawn again and repeats until nothing can be played. The tests then read its
 * rounds and its losses, which are keyed by rank as text. Sizes between powers of two matter most,
 * since they bring byes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "competition/elimination/BracketSizes.h"
#include "competition/tests/elimination/BracketPlayThrough.h"

namespace qor {
namespace {

using testing::isFilledSide;
using testing::PlayThrough;
using testing::sideText;

// Both modes put the deciding match first in the last round. The schedule and its last round must
// not be empty.
const ModeMatch& lastMatch(const Schedule& rounds) {
    return rounds.back().front();
}

TEST(BracketPlayThrough, SingleEliminationLeavesOneUnbeatenEntry) {
    for (int entries = 2; entries <= 70; ++entries) {
        for (const bool thirdPlace : {true, false}) {
            SCOPED_TRACE(std::to_string(entries) + " entries, third place " + (thirdPlace ? "on" : "off"));
            const int rounds = eliminationRoundCount(nextPowerOfTwo(entries));
            // The third-place round sits just before the final: 8 entries give 4 rounds, so it has
            // index 2. With fewer than three rounds there is none.
            const int thirdPlaceRound = rounds >= 3 ? rounds - 2 : -1;
            const PlayThrough group("elimination", testing::eliminationSeed(entries),
                                    static_cast<std::uint32_t>(entries), thirdPlace ? -1 : thirdPlaceRound);
            std::size_t unbeaten = 0;
            for (int rank = 1; rank <= entries; ++rank) {
                std::vector<std::size_t> lost;
                const auto found = group.losses().find(std::to_string(rank));
                if (found != group.losses().end()) lost = found->second;
                // A semi-final loser may lose again for third place, which is no second knockout,
                // so that loss is left out. Without such a round, -1 becomes the largest size_t,
                // which matches no round.
                std::erase(lost, static_cast<std::size_t>(thirdPlaceRound));
                EXPECT_LE(lost.size(), 1u) << rank;
                if (lost.empty()) ++unbeaten;
            }
            EXPECT_EQ(unbeaten, 1u);
            const ModeMatch& final = lastMatch(group.rounds());
            ASSERT_EQ(final.size(), 2u);
            EXPECT_TRUE(isFilledSide(final[0]) && isFilledSide(final[1]));
            // A third-place match waits for ever only behind a semi-final bye.
            const std::vector<std::size_t> waiting = group.roundsWithHalfFilledMatches();
            // With three entries rank 1 has a bye in its semi-final, so only one loser ever
            // reaches the third-place match at index 1.
            if (entries == 3) {
                EXPECT_EQ(waiting, (std::vector<std::size_t>{1}));
            } else {
                EXPECT_TRUE(waiting.empty());
            }
        }
    }
}

TEST(BracketPlayThrough, DoubleEliminationEliminatesAfterTwoLosses) {
    for (int entries = 2; entries <= 70; ++entries) {
        // Two starting values give different runs of upsets for each size, and both are
        // repeatable.
        for (const std::uint32_t generator : {1u, 99u}) {
            SCOPED_TRACE(std::to_string(entries) + " entries, generator " + std::to_string(generator));
            const PlayThrough group("double_elimination", testing::eliminationSeed(entries),
                                    generator + static_cast<std::uint32_t>(entries));
            EXPECT_FALSE(group.playedAfterSecondLoss());
            EXPECT_TRUE(group.roundsWithHalfFilledMatches().empty());
            const ModeMatch& grandFinal = lastMatch(group.rounds());
            ASSERT_EQ(grandFinal.size(), 2u);
            ASSERT_TRUE(isFilledSide(grandFinal[0]) && isFilledSide(grandFinal[1]));
            const std::string finalists[] = {sideText(grandFinal[0]), sideText(grandFinal[1])};
            std::size_t withOneLossAtMost = 0;
            for (int rank = 1; rank <= entries; ++rank) {
                const std::string id = std::to_string(rank);
                const auto found = group.losses().find(id);
                const std::size_t lost = found == group.losses().end() ? 0 : found->second.size();
                // A finalist can have two losses, since the one from the loser bracket arrives
                // with one and may lose the grand final. Anyone else must have gone out with
                // exactly two.
                if (id == finalists[0] || id == finalists[1]) {
                    EXPECT_LE(lost, 2u) << id;
                } else {
                    EXPECT_EQ(lost, 2u) << id;
                }
                if (lost <= 1) ++withOneLossAtMost;
            }
            // If the unbeaten finalist wins, the losses are 0 and 2 and one entry counts. If the
            // other wins, both end with one loss and two count, as no deciding rematch follows.
            EXPECT_GE(withOneLossAtMost, 1u);
            EXPECT_LE(withOneLossAtMost, 2u);
        }
    }
}

}  // namespace
}  // namespace qor

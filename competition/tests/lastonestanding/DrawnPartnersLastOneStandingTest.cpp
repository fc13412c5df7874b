/*
 * Plays random groups of the last one standing mode to the end and checks each drawn round. The
 * test keeps the losses itself: it passes the players with lives left as the field, gets one
 * round, picks random losers and adds the round to the history for the next draw. An empty draw
 * ends a group, after which a single player must be left.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <variant>
#include <vector>

#include "competition/modes/ModeRegistry.h"
#include "competition/tests/NumberedIds.h"
#include "competition/tests/SeededRandomSource.h"
#include "engine/testing/FakeScheduler.h"

namespace qor {
namespace {

// Throws if the side does not hold a list of player slots, so the test also fails for a side of
// another kind.
std::vector<EntryId> playersOf(const MatchSide& side) {
    return filledIds(std::get<std::vector<EntrySlot>>(side));
}

// Random groups of drawn partners played to the end, lives counted per
// player: every player of the field once per round, at most one bye holding
// the resting players, teams of two from four players on, and one player left.
TEST(DrawnPartnersLastOneStanding, RandomGroupsDrawTheWholeFieldEveryRound) {
    testing::FakeScheduler scheduler;
    const auto mode = createMode("last_one_standing");
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        testing::SeededRandomSource random(seed);
        const DrawContext context{scheduler, random};
        // Results use a generator of their own, so changes in how many numbers the draw consumes
        // do not shift who loses. Both depend on the seed named in the failure messages.
        std::mt19937 results(seed);
        // Seeds 1 to 6 give fields of 5 to 10 players, with one to three lives each.
        const std::vector<EntryId> players = testing::numberedIds(4 + seed % 9, "p");
        const int lives = 1 + int(seed % 3);
        std::map<EntryId, int> losses;
        Schedule rounds;
        // Each played match costs at least one life and there are at most 30, so the limit is only
        // reached if the draws do not end.
        for (int round = 0; round < 200; ++round) {
            std::vector<EntryId> field;
            for (const EntryId& player : players) {
                if (losses[player] < lives) field.push_back(player);
            }
            // Winners are left empty: results influence the next draw only through the reduced
            // field.
            const Schedule drawn = testing::await(
                scheduler,
                mode->newRound(context, field, rounds, {}, StageOptions::defaults(), EntryType::MonsterDyp, {}));
            if (drawn.empty()) break;
            ASSERT_EQ(drawn.size(), 1u);
            std::set<EntryId> placed;
            int byes = 0;
            for (const ModeMatch& match : drawn.front()) {
                for (const MatchSide& side : match) {
                    for (const EntryId& player : playersOf(side))
                        EXPECT_TRUE(placed.insert(player).second) << player.str() << " twice, seed " << seed;
                    if (match.size() == 2) {
                        // With two or three players left no two full teams can be formed, so they
                        // play alone.
                        EXPECT_EQ(playersOf(side).size(), field.size() >= 4 ? 2u : 1u);
                    }
                }
                if (match.size() == 1) ++byes;
                if (match.size() != 2) continue;
                const std::size_t loser = results() % 2;
                // Both partners of the beaten side lose a life, while the winners and the resting
                // players keep theirs.
                for (const EntryId& player : playersOf(match[loser])) ++losses[player];
            }
            EXPECT_LE(byes, 1) << "seed " << seed;
            EXPECT_EQ(placed, std::set<EntryId>(field.begin(), field.end())) << "seed " << seed;
            rounds.push_back(drawn.front());
        }
        int standing = 0;
        for (const EntryId& player : players) standing += losses[player] < lives ? 1 : 0;
        // This also fails if the loop ended too early or ran to its limit with several players
        // still alive.
        EXPECT_EQ(standing, 1) << "seed " << seed;
    }
}

}  // namespace
}  // namespace qor

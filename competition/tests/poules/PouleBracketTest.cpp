/*
 * Checks how the bracket of a single poule is worked out from its seed and the winners so far. The
 * helper builds the seed for 3 or 4 entries, has the bracket recomputed and turns it into one text
 * per round. In these texts a space separates matches, a colon separates sides and an underscore
 * is a place still open. A poule has three rounds: the opening matches, a winners' and a losers'
 * match, and the barrage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/poules/PouleBracket.h"
#include "competition/poules/PouleLayout.h"
#include "competition/poules/PouleShapeError.h"
#include "competition/tests/NumberedIds.h"
#include "competition/tests/elimination/BracketText.h"

namespace qor {
namespace {

using testing::roundTexts;

// A match without a result yet, as opposed to 0 for a left win and 1 for a right win.
constexpr std::optional<int> kOpen = std::nullopt;

Seed seedOf(std::size_t entries) {
    return PouleLayout::createPouleSeed(testing::numberedIds(entries));
}

// Computes from the seed each time, so each case stands alone and does not build on the bracket of
// the case before.
std::vector<std::string> bracket(std::size_t entries, const Winners& winners) {
    return roundTexts(PouleBracket::updateBracket(seedOf(entries), winners));
}

TEST(PouleBracket, FourEntriesMoveOnAsResultsComeIn) {
    struct Case {
        Winners winners;
        std::vector<std::string> rounds;
    };
    // With winners 0 and 1 in the first round, 1 beats 4 and 2 beats 3, so the winners meet as 1:2
    // and the losers as 4:3. If 2 and 4 win next, the barrage pairs the beaten 1 with 4.
    const std::vector<Case> cases{
        {{}, {"1:4 3:2", "_:_ _:_", "_:_"}},
        {{{0, kOpen}}, {"1:4 3:2", "1:_ 4:_", "_:_"}},
        {{{0, 1}}, {"1:4 3:2", "1:2 4:3", "_:_"}},
        // The barrage waits for both matches of round 2.
        {{{0, 1}, {1, kOpen}}, {"1:4 3:2", "1:2 4:3", "_:_"}},
        {{{0, 1}, {kOpen, 0}}, {"1:4 3:2", "1:2 4:3", "_:_"}},
        {{{0, 1}, {1, 0}}, {"1:4 3:2", "1:2 4:3", "1:4"}},
        {{{1, 0}, {0, 1}, {0}}, {"1:4 3:2", "4:3 1:2", "3:2"}},
    };
    for (const Case& each : cases) EXPECT_EQ(bracket(4, each.winners), each.rounds);
}

TEST(PouleBracket, ThreeEntriesGiveAOneEntryLosersMatch) {
    struct Case {
        Winners winners;
        std::vector<std::string> rounds;
    };
    // Entry 1 has no opponent in the first round and its match never gets a winner, yet it moves
    // on to the winners' match.
    const std::vector<Case> cases{
        {{}, {"1 3:2", "1:_ _", "_:_"}},
        {{{kOpen, 1}}, {"1 3:2", "1:2 3", "_:_"}},
        // The losers' entry advances by itself and meets the loser of the winners' match.
        {{{kOpen, 1}, {0, kOpen}}, {"1 3:2", "1:2 3", "2:3"}},
        {{{kOpen, 0}, {1, kOpen}}, {"1 3:2", "1:3 2", "1:2"}},
    };
    for (const Case& each : cases) EXPECT_EQ(bracket(3, each.winners), each.rounds);
}

TEST(PouleBracket, ADrawDecidesNothing) {
    // A winner of -1 leaves both places open that depend on 1:4, while the other match still sends
    // 3 and 2 on.
    EXPECT_EQ(bracket(4, {{-1, 0}}), (std::vector<std::string>{"1:4 3:2", "_:3 _:2", "_:_"}));
}

TEST(PouleBracket, TheSeedIsTheFirstRound) {
    const Schedule rounds = PouleBracket::updateBracket(seedOf(4), Winners{{0, 0}});
    EXPECT_EQ(roundTexts({PouleBracket::getSeedFromRounds(rounds)}), (std::vector<std::string>{"1:4 3:2"}));
    // An empty schedule has no first round and gives an empty seed rather than an error.
    EXPECT_TRUE(PouleBracket::getSeedFromRounds({}).empty());
}

TEST(PouleBracket, ASeedOfAnotherSizeIsRefused) {
    // A seed has two matches for either poule size, because the single entry of a three-entry
    // poule counts as a match.
    for (const std::size_t matches : {0u, 1u, 3u}) {
        try {
            (void)PouleBracket::updateBracket(Seed(matches, ModeMatch{EntryId("a"), EntryId("b")}));
            ADD_FAILURE() << matches << " matches were accepted";
        } catch (const PouleShapeError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Invalid poule seed: expected 2 matches, got " + std::to_string(matches));
        }
    }
}

}  // namespace
}  // namespace qor

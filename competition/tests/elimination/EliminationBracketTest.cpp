/*
 * Checks how a single elimination bracket is rebuilt from its first round and the recorded
 * results. Most tests take a seed, pass it with optional winners to updateBracket, and compare the
 * resulting rounds as short texts. In those texts matches are separated by spaces and sides by
 * colons, "_" is an empty slot, and a match with a single side is a bye. The later tests call the
 * helpers for winners, losers, slot placement and match reduction directly, and pin the messages
 * for sizes that do not fit.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "competition/elimination/BracketSizeError.h"
#include "competition/elimination/EliminationBracket.h"
#include "competition/elimination/EliminationSeeder.h"
#include "competition/tests/elimination/BracketText.h"

namespace qor {
namespace {

using testing::entrySide;
using testing::rankedEntries;
using testing::roundTexts;

// Turns the outcome into one comparable text. Only BracketSizeError is caught, so another
// exception escapes and fails the calling test instead of passing as a refusal.
std::string failureText(const Seed& seed, const std::optional<Winners>& winners) {
    try {
        (void)EliminationBracket::updateBracket(seed, winners);
    } catch (const BracketSizeError& error) {
        return error.what();
    }
    return "accepted";
}

// Five entries fill a bracket of eight, so seeds 1, 2 and 3 have no opponent. They reach round two
// with no winners given, while the place next to 1 stays open until 5:4 is decided.
TEST(EliminationBracket, FiveEntriesGiveByesToTheTopSeedsThatAdvanceWithoutResults) {
    const Seed seed = EliminationSeeder::createFromTable(rankedEntries(5));
    const Schedule bracket = EliminationBracket::updateBracket(seed);
    EXPECT_EQ(roundTexts(bracket), (std::vector<std::string>{"1 5:4 3 2", "1:_ 3:2", "_:_", "_:_"}));
}

TEST(EliminationBracket, WinnersAdvanceAndSemiFinalLosersMeetForThirdPlace) {
    const Seed seed = EliminationSeeder::createFromTable(rankedEntries(8));
    Winners winners = EliminationBracket::createEmptyWinners(8);
    // 0 names the first side and 1 the second, so 1, 4, 6 and 7 advance from 1:8, 5:4, 3:6 and
    // 7:2.
    winners[0] = {0, 1, 1, 0};
    EXPECT_EQ(roundTexts(EliminationBracket::updateBracket(seed, winners)),
              (std::vector<std::string>{"1:8 5:4 3:6 7:2", "1:4 6:7", "_:_", "_:_"}));
    // From 1:4 and 6:7 this lets 4 and 6 win. The losers 1 and 7 fill the third round, because the
    // third place match is stored before the final.
    winners[1] = {1, 0};
    EXPECT_EQ(roundTexts(EliminationBracket::updateBracket(seed, winners)),
              (std::vector<std::string>{"1:8 5:4 3:6 7:2", "1:4 6:7", "1:7", "4:6"}));
}

// With one first-round match there are no semi-finals, hence no third place round, and a decided
// final adds nothing after it.
TEST(EliminationBracket, TwoEntriesPlayOnlyTheFinal) {
    const Schedule bracket = EliminationBracket::updateBracket({{entrySide("a"), entrySide("b")}}, Winners{{1}});
    EXPECT_EQ(roundTexts(bracket), (std::vector<std::string>{"a:b"}));
}

TEST(EliminationBracket, AWinnerValueOtherThanZeroOrOneNamesNoSide) {
    const Seed seed = EliminationSeeder::createFromTable(rankedEntries(4));
    // The last value is an absent result. Out of range numbers must behave exactly like it,
    // neither being clamped to a side nor used as an index.
    for (const std::optional<int> value : {std::optional<int>(-1), std::optional<int>(2), std::optional<int>(-7),
                                           std::optional<int>(1000), std::optional<int>()}) {
        const Winners winners{{value, value}, {}, {}};
        EXPECT_EQ(roundTexts(EliminationBracket::updateBracket(seed, winners)),
                  (std::vector<std::string>{"1:4 3:2", "_:_", "_:_"}))
            << value.value_or(99);
        const ModeMatch match{entrySide("a"), entrySide("b")};
        EXPECT_FALSE(EliminationBracket::getWinner(match, value).has_value());
        EXPECT_FALSE(EliminationBracket::getLoser(match, value).has_value());
    }
}

TEST(EliminationBracket, ATwoSlotMatchWithOneSideWaitsForItsOtherFeeder) {
    const Seed seed{{entrySide("a"), entrySide("b")},
                    {entrySide("c"), entrySide("d")},
                    {entrySide("e"), entrySide("f")},
                    {entrySide("g"), entrySide("h")}};
    // The stored 0 for "a:_" moves nobody on, since c:d is still undecided. In the other
    // semi-final f beats h, so f takes the second slot of the final and h the second slot for
    // third place.
    const Winners winners{{0, std::nullopt, 1, 1}, {0, 0}, {}, {}};
    EXPECT_EQ(roundTexts(EliminationBracket::updateBracket(seed, winners)),
              (std::vector<std::string>{"a:b c:d e:f g:h", "a:_ f:h", "_:h", "_:f"}));
}

TEST(EliminationBracket, WinnersAndLosersOfSingleMatches) {
    const ModeMatch bye{entrySide("a")};
    const ModeMatch played{entrySide("a"), entrySide("b")};
    const ModeMatch halfFilled{entrySide("a"), MatchSide{}};
    EXPECT_EQ(testing::sideText(*EliminationBracket::getWinner(bye, std::nullopt)), "a");
    // A bye yields its only side as winner even without a result, but it never yields a loser,
    // even with one.
    EXPECT_FALSE(EliminationBracket::getLoser(bye, 0).has_value());
    EXPECT_EQ(testing::sideText(*EliminationBracket::getWinner(played, 1)), "b");
    EXPECT_EQ(testing::sideText(*EliminationBracket::getLoser(played, 1)), "a");
    EXPECT_FALSE(EliminationBracket::getWinner(played, std::nullopt).has_value());
    // Two slots with one empty are not a bye: no winner or loser comes out until both sides are
    // known.
    EXPECT_FALSE(EliminationBracket::getWinner(halfFilled, 1).has_value());
    EXPECT_FALSE(EliminationBracket::getLoser(halfFilled, 0).has_value());
    EXPECT_FALSE(EliminationBracket::getWinner(ModeMatch{}, 0).has_value());
}

TEST(EliminationBracket, PlacingAndReducingSlots) {
    ModeMatch twoSlots{MatchSide{}, MatchSide{}};
    // The last argument selects the first slot when true and the second when false.
    EliminationBracket::updateMatch(twoSlots, entrySide("a"), false);
    EXPECT_EQ(testing::matchText(twoSlots), "_:a");
    ModeMatch oneSlot{MatchSide{}};
    // A match with one slot takes the side there although the second was asked for, and a match
    // without slots stays unchanged.
    EliminationBracket::updateMatch(oneSlot, entrySide("a"), false);
    EXPECT_EQ(testing::matchText(oneSlot), "a");
    ModeMatch noSlot{};
    EliminationBracket::updateMatch(noSlot, entrySide("a"), true);
    EXPECT_EQ(testing::matchText(noSlot), "-");

    // Reducing turns two slots into one and keeps the filled side, or one empty slot if both are
    // empty. A match that has one slot already ends with none, so reducing the same match twice
    // loses its entry.
    const std::vector<std::pair<ModeMatch, std::string>> reductions{
        {{entrySide("a"), MatchSide{}}, "a"},
        {{MatchSide{}, entrySide("b")}, "b"},
        {{MatchSide{}, MatchSide{}}, "_"},
        {{entrySide("a")}, "-"},
        {{}, "-"},
    };
    for (const auto& [match, expected] : reductions) {
        ModeMatch reduced = match;
        EliminationBracket::reduceMatchLength(reduced);
        EXPECT_EQ(testing::matchText(reduced), expected) << testing::matchText(match);
    }
}

TEST(EliminationBracket, SeedsAndWinnersOfTheWrongSizeAreRefused) {
    const Seed four = EliminationSeeder::createFromTable(rankedEntries(8));
    Seed three = four;
    three.pop_back();
    // Three matches would hold six entries, which is no power of two. The message gives the match
    // count first and then twice that number.
    EXPECT_EQ(failureText(three, std::nullopt), "Invalid number of entries in seed (3) for elimination of size 6");
    EXPECT_EQ(failureText({}, std::nullopt), "Invalid number of entries in seed (0) for elimination of size 0");
    // Eight entries make four rounds: quarter-finals, semi-finals, third place and final. The
    // winners must have one list for each of them, even while the later lists are empty.
    EXPECT_EQ(failureText(four, Winners{{0, 0, 0, 0}, {}, {}}), "Invalid number of winners (3) for bracket of size 4");
    EXPECT_EQ(failureText(four, EliminationBracket::createEmptyWinners(8)), "accepted");
}

TEST(EliminationBracket, TheSeedIsTheFirstRound) {
    const Seed seed = EliminationSeeder::createFromTable(rankedEntries(6));
    EXPECT_EQ(roundTexts({EliminationBracket::getSeedFromBracket(EliminationBracket::updateBracket(seed))}),
              roundTexts({seed}));
    // A schedule without rounds gives an empty seed instead of reading a missing first round.
    EXPECT_TRUE(EliminationBracket::getSeedFromBracket({}).empty());
}

}  // namespace
}  // namespace qor

/*
 * Checks how the winner and loser brackets are built, linked and stored. updateBracket takes a
 * seed and the results of both brackets, loser results first, and works out who stands where.
 * bracketToRounds then interleaves the two into one list of rounds, leaving out the third-place
 * round, and roundsToBrackets splits that list again. The expected brackets are short texts, in
 * which an underscore is an open place and a dash a match without slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/elimination/BracketSizeError.h"
#include "competition/elimination/BracketSizes.h"
#include "competition/elimination/DoubleEliminationBracket.h"
#include "competition/elimination/EliminationBracket.h"
#include "competition/elimination/EliminationSeeder.h"
#include "competition/tests/elimination/BracketText.h"

namespace qor {
namespace {

using testing::rankedEntries;
using testing::roundTexts;
using testing::sideText;

// Rounds named by bracket and position: "W0" ... and "L0" ...; the unused
// third-place round of the winner bracket is "W-third".
DoubleBracket<std::string> namedBrackets(int bracketSize) {
    // Size 8 has four winner rounds, named W0, W1, W-third and W3. Size 2 has only one, so no
    // round gets the third-place name.
    DoubleBracket<std::string> brackets;
    const int rounds = eliminationRoundCount(bracketSize);
    for (int round = 0; round < rounds; ++round)
        brackets.winnerBracket.push_back(round == rounds - 2 ? "W-third" : "W" + std::to_string(round));
    for (int column = 0; column < loserBracketColumnCount(bracketSize); ++column)
        brackets.loserBracket.push_back("L" + std::to_string(column));
    return brackets;
}

// After W0 and L0, each winner round is followed by two loser columns: first the one its losers
// drop into, then the one that follows from it. A round is thus stored after those it depends on.
// W-third appears in none of the lists.
TEST(DoubleEliminationBracket, StorageOrderInterleavesBothBrackets) {
    EXPECT_EQ(DoubleEliminationBracket::bracketToRounds(namedBrackets(8)),
              (std::vector<std::string>{"W0", "L0", "W1", "L1", "L2", "W3", "L3", "L4"}));
    EXPECT_EQ(DoubleEliminationBracket::bracketToRounds(namedBrackets(16)),
              (std::vector<std::string>{"W0", "L0", "W1", "L1", "L2", "W2", "L3", "L4", "W4", "L5", "L6"}));
    EXPECT_EQ(DoubleEliminationBracket::bracketToRounds(namedBrackets(4)),
              (std::vector<std::string>{"W0", "L0", "W2", "L1", "L2"}));
    EXPECT_EQ(DoubleEliminationBracket::bracketToRounds(namedBrackets(2)), (std::vector<std::string>{"W0", "L0"}));
}

TEST(DoubleEliminationBracket, StoredRoundsSplitBackIntoBothBrackets) {
    for (const int size : {2, 4, 8, 16, 32}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const DoubleBracket<std::string> brackets = namedBrackets(size);
        const std::vector<std::string> rounds = DoubleEliminationBracket::bracketToRounds(brackets);
        // Size 8 stores 4 + 5 - 1 = 8 rounds. Size 2 has no third-place round to leave out.
        EXPECT_EQ(rounds.size(), brackets.winnerBracket.size() + brackets.loserBracket.size() - (size > 2 ? 1 : 0));
        const DoubleBracket<std::string> split = DoubleEliminationBracket::roundsToBrackets(rounds);
        std::vector<std::string> expectedWinner = brackets.winnerBracket;
        // The third-place round was not stored, so splitting can restore its position but not its
        // name. Joining the split brackets drops that position again and gives the same list.
        if (size > 2) expectedWinner[expectedWinner.size() - 2] = "";
        EXPECT_EQ(split.winnerBracket, expectedWinner);
        EXPECT_EQ(split.loserBracket, brackets.loserBracket);
        EXPECT_EQ(DoubleEliminationBracket::bracketToRounds(split), rounds);
    }
}

// The third-place results are empty from the start, so here the split gives back exactly what went
// in.
TEST(DoubleEliminationBracket, WinnersSplitTheSameWay) {
    const Winners winner{{0, 1, 0, 1}, {1, 0}, {}, {0}};
    const Winners loser{{1, 1}, {0, 0}, {1}, {0}, {1}};
    const Winners rounds =
        DoubleEliminationBracket::bracketToRounds(DoubleBracket<std::vector<std::optional<int>>>{winner, loser});
    EXPECT_EQ(rounds, (Winners{{0, 1, 0, 1}, {1, 1}, {1, 0}, {0, 0}, {1}, {0}, {0}, {1}}));
    const auto split = DoubleEliminationBracket::roundsToBrackets(rounds);
    EXPECT_EQ(split.winnerBracket, winner);
    EXPECT_EQ(split.loserBracket, loser);
}

// Everybody plays: the left side wins every match of the winner bracket.
DoubleBracket<ModeRound> leftWinsTheWinnerBracket(int entries) {
    // Callers pass powers of two, so there are no byes and each match has a loser. No loser
    // bracket results are given, so later columns show only the entries dropping in from the
    // winner bracket.
    const Seed seed = EliminationSeeder::createFromTable(rankedEntries(entries));
    Winners winners = EliminationBracket::createEmptyWinners(entries);
    for (auto& round : winners) {
        for (auto& winner : round) winner = 0;
    }
    return DoubleEliminationBracket::updateBracket(seed, std::nullopt, winners);
}

// The left side, index 0, won, so this is the right side. The result is dereferenced unchecked, so
// the match must have a loser.
std::string loserOf(const ModeMatch& match) {
    return sideText(*EliminationBracket::getLoser(match, 0));
}

// In later columns a dropped loser takes the right side, and the left one is for the winner from
// the column before. The match it drops into depends on the round and on the bracket size, so 16,
// 32 and 64 are checked separately.
TEST(DoubleEliminationBracket, LosersDropInCrossedOver) {
    const auto sixteen = leftWinsTheWinnerBracket(16);
    const Schedule& winner = sixteen.winnerBracket;
    const Schedule& loser = sixteen.loserBracket;
    // Winner round 1 drops in reverse order: the loser of match 3 goes to match 0 of column 1.
    // Winner round 2 below keeps its order.
    for (std::size_t match = 0; match < 4; ++match)
        EXPECT_EQ(sideText(loser[1][match][1]), loserOf(winner[1][3 - match])) << "column 1 match " << match;
    for (std::size_t match = 0; match < 2; ++match)
        EXPECT_EQ(sideText(loser[3][match][1]), loserOf(winner[2][match])) << "column 3 match " << match;
    // The final is round 4, because round 3 is the third-place round, whose loser drops nowhere.
    EXPECT_EQ(sideText(loser[5][0][1]), loserOf(winner[4][0]));
    for (std::size_t match = 0; match < 8; ++match)
        EXPECT_EQ(sideText(loser[0][match / 2][match % 2]), loserOf(winner[0][match])) << "column 0 from " << match;

    const auto sixtyFour = leftWinsTheWinnerBracket(64);
    // The two halves of each group of four change places: the loser of match 0 goes to match 2,
    // that of match 4 to match 6.
    const std::vector<std::size_t> crossed{2, 3, 0, 1, 6, 7, 4, 5};
    for (std::size_t match = 0; match < 8; ++match) {
        EXPECT_EQ(sideText(sixtyFour.loserBracket[3][crossed[match]][1]), loserOf(sixtyFour.winnerBracket[2][match]))
            << "64, winner round 2 match " << match;
    }

    const auto thirtyTwo = leftWinsTheWinnerBracket(32);
    // With 32 entries neighbours change places instead: the loser of match 0 goes to match 1 and
    // that of match 1 to match 0.
    const std::vector<std::size_t> columnThree{1, 0, 3, 2};
    for (std::size_t match = 0; match < 4; ++match) {
        EXPECT_EQ(sideText(thirtyTwo.loserBracket[3][columnThree[match]][1]),
                  loserOf(thirtyTwo.winnerBracket[2][match]))
            << "winner round 2 match " << match;
    }
}

// Five entries in a bracket of eight leave three byes. The only first-round loser is 4, so column
// 0 has 4 alone and a match without slots. In column 1, 4 meets 2, while 1 finds no opponent and
// moves straight on to column 2.
TEST(DoubleEliminationBracket, ByesTakeSlotsAwayInTheLoserBracket) {
    const Seed seed = EliminationSeeder::createFromTable(rankedEntries(5));
    const auto brackets = DoubleEliminationBracket::updateBracket(
        seed, std::nullopt, Winners{{std::nullopt, 0, std::nullopt, std::nullopt}, {1, 0}, {}, {}});
    EXPECT_EQ(roundTexts(brackets.winnerBracket), (std::vector<std::string>{"1 5:4 3 2", "1:5 3:2", "1:2", "5:3"}));
    EXPECT_EQ(roundTexts(brackets.loserBracket), (std::vector<std::string>{"4 -", "4:2 1", "_:1", "_:_", "_:_"}));
}

// Losers b and c meet first and c wins. It then beats d, who lost the winner final to a, and so
// faces a in the last column. The winner of the winner bracket stands on the left.
TEST(DoubleEliminationBracket, TheGrandFinalMeetsBothBracketWinners) {
    const Seed seed{{testing::entrySide("a"), testing::entrySide("b")},
                    {testing::entrySide("c"), testing::entrySide("d")}};
    const auto brackets =
        DoubleEliminationBracket::updateBracket(seed, Winners{{1}, {0}, {}}, Winners{{0, 1}, {}, {0}});
    EXPECT_EQ(roundTexts(brackets.winnerBracket), (std::vector<std::string>{"a:b c:d", "b:c", "a:d"}));
    EXPECT_EQ(roundTexts(brackets.loserBracket), (std::vector<std::string>{"b:c", "c:d", "a:c"}));

    // With two entries the loser bracket is the grand final alone: its places stay open until the
    // first match is decided, then b meets a again.
    const Seed two{{testing::entrySide("a"), testing::entrySide("b")}};
    EXPECT_EQ(roundTexts(DoubleEliminationBracket::updateBracket(two).loserBracket), (std::vector<std::string>{"_:_"}));
    EXPECT_EQ(roundTexts(DoubleEliminationBracket::updateBracket(two, std::nullopt, Winners{{1}}).loserBracket),
              (std::vector<std::string>{"b:a"}));
}

// Eight entries need one list of results for each of the five loser columns. The lists may hold no
// results yet, but three of them raise an error naming both numbers.
TEST(DoubleEliminationBracket, LoserWinnersOfTheWrongSizeAreRefused) {
    const Seed seed = EliminationSeeder::createFromTable(rankedEntries(8));
    EXPECT_NO_THROW(
        (void)DoubleEliminationBracket::updateBracket(seed, DoubleEliminationBracket::createLooserWinners(8)));
    try {
        (void)DoubleEliminationBracket::updateBracket(seed, Winners{{}, {}, {}});
        ADD_FAILURE() << "accepted";
    } catch (const BracketSizeError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Invalid number of entries in looserWinners (3) for elimination of size 5");
    }
}

// A new loser bracket already has its full shape with open places, 4, 4, 2, 2, 1, 1 and 1 matches
// for 16 entries. The empty results must have the same shape, since they are matched by column and
// position.
TEST(DoubleEliminationBracket, EmptyBracketsHaveTheirSizes) {
    const Seed seed = EliminationSeeder::createFromTable(rankedEntries(16));
    const Schedule loser = DoubleEliminationBracket::createLooserBracket(seed);
    EXPECT_EQ(roundTexts(loser), (std::vector<std::string>{"_:_ _:_ _:_ _:_", "_:_ _:_ _:_ _:_", "_:_ _:_", "_:_ _:_",
                                                           "_:_", "_:_", "_:_"}));
    const Winners winners = DoubleEliminationBracket::createLooserWinners(16);
    ASSERT_EQ(winners.size(), loser.size());
    for (std::size_t column = 0; column < loser.size(); ++column)
        EXPECT_EQ(winners[column].size(), loser[column].size());
}

}  // namespace
}  // namespace qor

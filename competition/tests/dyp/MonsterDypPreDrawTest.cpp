/*
 * Tests the steps by which matches of the next round are drawn while the current one is still
 * being played. getRoundState finds the running, partial and next round, getFreeEntries uses that
 * state to pick players who can be drawn, and preDraw turns them into a proposal. fillRunningRound
 * goes the other way and puts late players into the round in progress. Winners are matched to
 * matches by position, so both lists must keep the same order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "competition/dyp/DrawnSides.h"
#include "competition/dyp/DypTeamBuilder.h"
#include "competition/dyp/MonsterDypPreDraw.h"
#include "competition/swiss/RoundHistory.h"
#include "competition/tests/NumberedIds.h"
#include "competition/tests/SeededRandomSource.h"
#include "competition/tests/dyp/DypTexts.h"
#include "competition/tests/elimination/BracketText.h"

namespace qor {
namespace {

using testing::dypRound;
using testing::numberedIds;
using testing::SeededRandomSource;

StageOptions preDrawOptions(int teamSize = 2) {
    StageOptions options = StageOptions::defaults();
    options.numPlayersPerTeam = teamSize;
    options.preDrawMatches = true;
    return options;
}

// One empty result per match: the whole round is still being played and nobody in a two-sided
// match is free.
std::vector<std::optional<int>> unplayed(const ModeRound& round) {
    return std::vector<std::optional<int>>(round.size());
}

// The first half of the matches finished, so that their players are free.
std::vector<std::optional<int>> halfPlayed(const ModeRound& round) {
    // Results start empty, and integer division rounds down: of four matches, 0 and 1 are won by
    // the left side, while 2 and 3 stay open.
    std::vector<std::optional<int>> winners(round.size());
    for (std::size_t match = 0; match < round.size() / 2; ++match) winners[match] = 0;
    return winners;
}

// Expected state for one list of players and rounds. The indexes count from zero, and running is
// -1 before the first round. In each row below next is running + 1, and where a partial round
// exists it is that next one.
struct RoundStateCase {
    const char* name;
    int players;
    Schedule rounds;
    int running;
    std::optional<int> partial;
    int next;
};

// A round counts as partial only if someone in the current player list has played before and is
// missing from it. With eight players, 5 to 8 are missing from the second round, so partial is 1
// and running stays 0. With only players 1 to 4 the same two rounds give no partial round, and
// running moves on to 1.
TEST(MonsterDypPreDraw, RoundState) {
    const ModeRound eight = dypRound("1+5:3+7 2+6:4+8");
    const std::vector<RoundStateCase> cases{
        {"no rounds", 8, {}, -1, std::nullopt, 0},
        {"one round", 8, {eight}, 0, std::nullopt, 1},
        {"a match drawn ahead", 8, {eight, dypRound("1+2:3+4")}, 0, 1, 1},
        {"a second round with a rest", 9, {dypRound("1+5:3+7 2+6:4+8 9"), dypRound("1+2:3+4 5+6:7+9 8")}, 1,
         std::nullopt, 2},
        // Players 5 to 8 paused after the first round: the second is whole for those who play.
        {"paused players missing", 4, {eight, dypRound("1+2:3+4")}, 1, std::nullopt, 2},
        // A late player has not played before: the second round is whole.
        {"a late player missing", 9, {eight, dypRound("1+2:3+4 5+6:7+8")}, 1, std::nullopt, 2},
    };
    for (const RoundStateCase& each : cases) {
        const DypRoundState state = MonsterDypPreDraw::getRoundState(numberedIds(each.players), each.rounds);
        EXPECT_EQ(state.running, each.running) << each.name;
        EXPECT_EQ(state.partial, each.partial) << each.name;
        EXPECT_EQ(state.next, each.next) << each.name;
    }
}

// Matches 0 and 2 are finished, which releases 1, 5, 3, 7 and 9 to 12. Players 1 and 3 drop out
// again because they are already drawn in the second round, while 6 and 8 are still playing. The
// result keeps the order of the player list, so 5 comes before 10.
TEST(MonsterDypPreDraw, FreePlayersAreNeitherDrawnAheadNorStillPlaying) {
    const Schedule rounds{dypRound("1+5:3+7 2+6:4+8 9+10:11+12"), dypRound("1+2:3+4")};
    const Winners winners{{0, std::nullopt, 1}};
    const DypRoundState state = MonsterDypPreDraw::getRoundState(numberedIds(12), rounds);
    EXPECT_EQ(MonsterDypPreDraw::getFreeEntries(numberedIds(12), rounds, winners, state),
              (std::vector<EntryId>{EntryId("5"), EntryId("7"), EntryId("9"), EntryId("10"), EntryId("11"),
                                    EntryId("12")}));
    EXPECT_FALSE(MonsterDypPreDraw::roundComplete(rounds[0], winners[0]));
    // An entry with one side needs no result for the round to be complete, and -1 counts as a
    // result for the match before it.
    EXPECT_TRUE(MonsterDypPreDraw::roundComplete(dypRound("1+2:3+4 5"), {-1, std::nullopt}));
}

// Drawing ahead needs a first round to run beside, and the round it would add must lie within
// numRoundsPlanned. With one round planned the second is refused; with two planned and half of the
// first finished, a proposal comes back.
TEST(MonsterDypPreDraw, NothingBeforeTheFirstRoundOrBeyondThePlannedRounds) {
    SeededRandomSource random(3);
    const std::vector<EntryId> players = numberedIds(16);
    EXPECT_FALSE(MonsterDypPreDraw::preDraw(random, players, {}, {}, preDrawOptions()).has_value());

    const ModeRound first = DypTeamBuilder::calculateRound(random, players, {}, 2, false);
    StageOptions planned = preDrawOptions();
    planned.numRoundsPlanned = 1;
    EXPECT_FALSE(MonsterDypPreDraw::preDraw(random, players, {first}, {unplayed(first)}, planned).has_value());
    planned.numRoundsPlanned = 2;
    EXPECT_TRUE(MonsterDypPreDraw::preDraw(random, players, {first}, {halfPlayed(first)}, planned).has_value());
}

// The draw is random, so the rule is checked over twenty seeds. While the first round is still
// running the proposal holds a single match, though half of the matches are finished and more
// players are free.
TEST(MonsterDypPreDraw, OneMatchDrawnAheadRepeatsNoPartnerPair) {
    const std::vector<EntryId> players = numberedIds(16);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SeededRandomSource random(seed);
        const Schedule rounds{DypTeamBuilder::calculateRound(random, players, {}, 2, false)};
        const auto proposal =
            MonsterDypPreDraw::preDraw(random, players, rounds, {halfPlayed(rounds[0])}, preDrawOptions());
        ASSERT_TRUE(proposal.has_value());
        EXPECT_EQ(proposal->roundIndex, 1);
        ASSERT_EQ(proposal->matches.size(), 1u);
        const ModeMatch& match = proposal->matches.front();
        ASSERT_TRUE(isTwoSidedMatch(match));
        // The history covers the first round only, without the proposal, so a count of 0 means the
        // two have not been partners before.
        const swiss::RoundHistory history(players, rounds, {});
        for (const MatchSide& side : match) {
            const std::vector<EntryId> team = sidePlayers(side);
            ASSERT_EQ(team.size(), 2u);
            EXPECT_EQ(history.withMatrix.get(team[0], team[1]), 0) << testing::matchText(match);
        }
    }
}

TEST(MonsterDypPreDraw, NothingIsDrawnAheadWhenTooFewPlayersWouldRemain) {
    SeededRandomSource random(5);
    const std::vector<EntryId> players = numberedIds(11);
    const Schedule rounds{DypTeamBuilder::calculateRound(random, players, {}, 2, false)};
    // 11 - 4 leaves 7, fewer than two matches of four.
    EXPECT_FALSE(
        MonsterDypPreDraw::preDraw(random, players, rounds, {unplayed(rounds[0])}, preDrawOptions()).has_value());
}

// Once the running round is complete, the whole remainder of the next round is drawn, not just one
// match. The proposal carries index 1, the round that already holds 1+2:3+4, so its matches belong
// in that round.
TEST(MonsterDypPreDraw, AFinishedRoundGetsTheRestOfTheNextOne) {
    SeededRandomSource random(7);
    const std::vector<EntryId> players = numberedIds(10);
    const Schedule rounds{dypRound("1+6:3+8 2+7:4+9 5+10"), dypRound("1+2:3+4")};
    // Two results for three entries: the pair 5+10 rests, and its missing result does not keep the
    // round open.
    const Winners winners{{0, 1}};
    const auto proposal = MonsterDypPreDraw::preDraw(random, players, rounds, winners, preDrawOptions());
    ASSERT_TRUE(proposal.has_value());
    EXPECT_EQ(proposal->roundIndex, 1);
    std::vector<EntryId> drawn = MonsterDypPreDraw::playersInRound(proposal->matches);
    std::sort(drawn.begin(), drawn.end());
    // Ids sort as text, which puts 10 before 5.
    EXPECT_EQ(drawn, (std::vector<EntryId>{EntryId("10"), EntryId("5"), EntryId("6"), EntryId("7"), EntryId("8"),
                                           EntryId("9")}));
    // Six players are left: four make a match and the other two take the second entry.
    EXPECT_EQ(proposal->matches.size(), 2u) << testing::roundTexts({proposal->matches}).front();
}

// Late players are pooled with those resting in the running round. Player 9 and three newcomers
// make exactly one match of four, which takes the place of the resting entry.
TEST(MonsterDypPreDraw, LatePlayersJoinTheRunningRoundWithItsRestingPlayers) {
    SeededRandomSource random(11);
    const std::vector<EntryId> players = numberedIds(9);
    const Schedule rounds{dypRound("1+5:3+7 2+6:4+8 9")};
    const Winners winners{{0, std::nullopt}};
    const DypDrawOptions pairs{2, false};

    const Schedule three =
        MonsterDypPreDraw::fillRunningRound(random, players, rounds, numberedIds(3, "", 10), winners, pairs);
    ASSERT_EQ(three.size(), 1u);
    ASSERT_EQ(three[0].size(), 3u) << testing::roundTexts(three).front();
    // The matches already there must keep their positions, because winners refers to them by
    // index.
    EXPECT_EQ(testing::matchText(three[0][0]), "1+5:3+7");
    EXPECT_EQ(testing::matchText(three[0][1]), "2+6:4+8");
    std::vector<EntryId> joined = matchPlayers(three[0][2]);
    std::sort(joined.begin(), joined.end());
    EXPECT_EQ(joined, (std::vector<EntryId>{EntryId("10"), EntryId("11"), EntryId("12"), EntryId("9")}));

    const Schedule four =
        MonsterDypPreDraw::fillRunningRound(random, players, rounds, numberedIds(4, "", 10), winners, pairs);
    // With four newcomers the pool is five: one more match of four, then an entry with the one
    // player left over.
    ASSERT_EQ(four[0].size(), 4u) << testing::roundTexts(four).front();
    EXPECT_EQ(four[0][3].size(), 1u);
    EXPECT_EQ(sidePlayers(four[0][3].front()).size(), 1u);

    // Too few to play, or nothing left to play: nothing changes.
    EXPECT_EQ(MonsterDypPreDraw::fillRunningRound(random, players, rounds, {EntryId("10")}, winners, pairs), rounds);
    // Both matches have a winner here, so the round is over and the late players are not added to
    // it.
    EXPECT_EQ(MonsterDypPreDraw::fillRunningRound(random, players, rounds, numberedIds(3, "", 10), {{0, 1}}, pairs),
              rounds);
}

}  // namespace
}  // namespace qor

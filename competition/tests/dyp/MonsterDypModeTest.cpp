/*
 * Drives MonsterDypMode the way a group would: a DypGroup supplies the scheduler and random
 * source, and each test passes in players, the rounds drawn so far and the stage options. The
 * schedules handed in decide whether a draw starts a new round or completes a partial one, so most
 * tests build them from short texts. Because teams are random, the checks look at who was drawn
 * and how many matches came out, not at the exact pairings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "competition/dyp/DrawnSides.h"
#include "competition/dyp/MonsterDypPreDraw.h"
#include "competition/modes/MonsterDypMode.h"
#include "competition/tests/NumberedIds.h"
#include "competition/tests/SeededRandomSource.h"
#include "competition/tests/dyp/DypTexts.h"
#include "competition/tests/elimination/BracketText.h"
#include "engine/testing/FakeScheduler.h"

namespace qor {
namespace {

using testing::dypRound;
using testing::numberedIds;

StageOptions pairsOptions(bool preventByes = false, bool preDraw = false) {
    StageOptions options = StageOptions::defaults();
    options.numPlayersPerTeam = 2;
    options.preventByes = preventByes;
    options.preDrawMatches = preDraw;
    return options;
}

// Flattens a round to its players, resting ones included, and sorts them, so that a round can be
// compared as a set whatever teams were drawn. The order is that of EntryId, so compare only with
// ids that went through sorted().
std::vector<EntryId> sortedPlayers(const ModeRound& round) {
    std::vector<EntryId> players = MonsterDypPreDraw::playersInRound(round);
    std::sort(players.begin(), players.end());
    return players;
}

std::vector<EntryId> sorted(std::vector<EntryId> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Holds what a draw needs for the length of one test. The random source advances with each draw,
// so the order of calls within a test affects the teams drawn later.
class DypGroup {
public:
    DypGroup() : random_(17), context_{scheduler_, random_} {}

    // Returns only what this call adds: one new round, the missing matches of a partial round, or
    // an empty schedule. The caller must append it to its own rounds. No winners are passed, so
    // these draws rest on the players and rounds alone.
    Schedule draw(const std::vector<EntryId>& players, const Schedule& rounds, const StageOptions& options) {
        return testing::await(scheduler_,
                              mode_.newRound(context_, players, rounds, {}, options, EntryType::MonsterDyp, {}));
    }

    std::optional<PreDrawProposal> preDraw(const std::vector<EntryId>& players, const Schedule& rounds,
                                           const Winners& winners, const StageOptions& options) {
        return testing::await(scheduler_, mode_.preDrawMatches(context_, players, rounds, winners,
                                                               EntryType::MonsterDyp, options));
    }

    const MonsterDypMode& mode() const { return mode_; }

private:
    // Members are initialised in this order, and context_ is built from scheduler_ and random_, so
    // it has to stay below both.
    MonsterDypMode mode_;
    testing::FakeScheduler scheduler_;
    testing::SeededRandomSource random_;
    DrawContext context_;
};

// The second round lacks players 9 to 12, but they are not among the eight passed in. Measured
// against those eight it is whole, so the draw starts a third round with all of them.
TEST(MonsterDypMode, PausedPlayersDoNotKeepARoundPartial) {
    DypGroup group;
    // Players 9 to 12 paused after the first round; the second was drawn for the others.
    const Schedule rounds{dypRound("1+5:3+7 2+6:4+8 9+11:10+12"), dypRound("1+2:3+4 5+6:7+8")};
    const std::vector<EntryId> playing = numberedIds(8);
    EXPECT_FALSE(group.mode().partialRoundIndex(playing, rounds).has_value());
    const Schedule next = group.draw(playing, rounds, pairsOptions());
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(sortedPlayers(next.front()), sorted(playing));
}

// Players 9 and 10 appear in no earlier round, so their absence from the second one does not make
// it partial. They first appear in the next round.
TEST(MonsterDypMode, LatePlayersDoNotKeepARoundPartial) {
    DypGroup group;
    const Schedule rounds{dypRound("1+5:3+7 2+6:4+8"), dypRound("1+2:3+4 5+6:7+8")};
    const std::vector<EntryId> players = numberedIds(10);
    EXPECT_FALSE(group.mode().partialRoundIndex(players, rounds).has_value());
    const Schedule next = group.draw(players, rounds, pairsOptions());
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(sortedPlayers(next.front()), sorted(players));
    // Ten players in teams of two make two matches of four, and the two left over take the third
    // entry.
    EXPECT_EQ(next.front().size(), 3u) << testing::roundTexts(next).front();
}

// Here 5 to 12 played the first round, are still in the group and are absent from the second,
// which makes the round at index 1 partial.
TEST(MonsterDypMode, APartialRoundGetsItsMissingPlayers) {
    DypGroup group;
    const Schedule rounds{dypRound("1+5:3+7 2+6:4+8 9+11:10+12"), dypRound("1+2:3+4")};
    const std::vector<EntryId> players = numberedIds(12);
    EXPECT_EQ(group.mode().partialRoundIndex(players, rounds), 1);
    const Schedule rest = group.draw(players, rounds, pairsOptions());
    ASSERT_EQ(rest.size(), 1u);
    // The draw returns just the missing part: eight ids counted from 5, without players 1 to 4,
    // who already have their match.
    EXPECT_EQ(sortedPlayers(rest.front()), sorted(numberedIds(8, "", 5)));
}

// Seven players cannot fill two sides of equal size, so preventByes cannot be met and a one-sided
// entry must remain. Each drawn round is fed back in, so the fallback is also checked with one and
// two rounds of history.
TEST(MonsterDypMode, PreventByesFallsBackToByesWithoutAnEvenSplit) {
    DypGroup group;
    const std::vector<EntryId> players = numberedIds(7);
    Schedule rounds;
    for (int round = 0; round < 3; ++round) {
        const Schedule next = group.draw(players, rounds, pairsOptions(true));
        ASSERT_EQ(next.size(), 1u) << "round " << round;
        const ModeRound& drawn = next.front();
        ASSERT_EQ(drawn.size(), 2u) << testing::roundTexts(next).front();
        EXPECT_TRUE(isTwoSidedMatch(drawn[0]));
        EXPECT_EQ(drawn[1].size(), 1u);
        EXPECT_EQ(sortedPlayers(drawn), sorted(players));
        rounds.push_back(drawn);
    }
}

// Two teams of two need four players. With three the result is an empty schedule, both at the
// start and after a round in which a fourth still played.
TEST(MonsterDypMode, NoRoundWhenNobodyCouldPlay) {
    DypGroup group;
    EXPECT_TRUE(group.draw(numberedIds(3), {}, pairsOptions()).empty());
    EXPECT_TRUE(group.draw(numberedIds(3), {dypRound("1+2:3+4")}, pairsOptions()).empty());
}

// Two of the four matches are finished, which frees eight players. Both calls get the same input
// apart from the option, so the option alone decides.
TEST(MonsterDypMode, PreDrawsOnlyWithTheStageOption) {
    DypGroup group;
    const std::vector<EntryId> players = numberedIds(16);
    const Schedule rounds = group.draw(players, {}, pairsOptions());
    ASSERT_EQ(rounds.size(), 1u);
    const Winners winners{{0, 0, std::nullopt, std::nullopt}};
    EXPECT_FALSE(group.preDraw(players, rounds, winners, pairsOptions()).has_value());
    EXPECT_TRUE(group.preDraw(players, rounds, winners, pairsOptions(false, true)).has_value());
}

TEST(MonsterDypMode, LateCheckInIsAlwaysOpen) {
    const MonsterDypMode mode;
    EXPECT_TRUE(mode.lateCheckInEnabled({}, {}, pairsOptions()));
    EXPECT_TRUE(mode.lateCheckInEnabled(numberedIds(8), {dypRound("1+5:3+7 2+6:4+8")}, pairsOptions()));
}

}  // namespace
}  // namespace qor

/*
 * Checks the figures RoundHistory derives from a schedule and its results: meetings, partners,
 * points, byes and streaks. Rounds are mostly written as text, where a:b is a match and a lone
 * name a bye. A result of 0 means the first side won, 1 the second, -1 a draw, and nullopt that
 * there is none.
 */
#include <gtest/gtest.h>

#include "competition/swiss/RoundHistory.h"
#include "competition/tests/elimination/BracketText.h"
#include "competition/tests/swiss/SwissTexts.h"

namespace qor::swiss {
namespace {

using testing::idsOf;
using testing::roundOf;

TEST(RoundHistory, CountsMeetingsPointsAndByes) {
    const Schedule rounds{roundOf("a:b c:d e"), roundOf("a:c e:b d")};
    const Winners winners{{0, -1, std::nullopt}, {1, std::nullopt, std::nullopt}};
    const RoundHistory history(idsOf("a b c d e"), rounds, winners);

    EXPECT_TRUE(history.metBefore(EntryId("a"), EntryId("b")));
    EXPECT_TRUE(history.metBefore(EntryId("b"), EntryId("e")));
    EXPECT_FALSE(history.metBefore(EntryId("a"), EntryId("d")));
    EXPECT_EQ(history.againstMatrix.get(EntryId("a"), EntryId("a")), 0);

    // a won, c and d drew, e and d rested, c beat a, e and b still play.
    const std::vector<std::pair<const char*, double>> points{{"a", 1}, {"b", 0}, {"c", 1.5}, {"d", 1.5}, {"e", 1}};
    for (const auto& [id, expected] : points) EXPECT_EQ(history.pointsOf(EntryId(id)), expected) << id;

    // d drew in round 0 and rested in round 1, so the bye resets its streak to 0. e did the
    // reverse and has a streak of 1, although its match has no result yet.
    const EntryRoundStats& d = history.statsOf(EntryId("d"));
    EXPECT_EQ(d.firstRound, 0);
    EXPECT_EQ(d.numMatches, 1);
    EXPECT_EQ(d.byeCount, 1);
    EXPECT_EQ(d.lastBye, 1);
    EXPECT_EQ(d.consecutiveMatches, 0);
    EXPECT_EQ(history.statsOf(EntryId("a")).consecutiveMatches, 2);
    EXPECT_EQ(history.statsOf(EntryId("e")).consecutiveMatches, 1);
}

// a is set as the winner, yet gets no point, no match and no first round, because its opponent is
// missing.
TEST(RoundHistory, AMatchWithAnEmptySideCountsNothing) {
    const Schedule rounds{{{MatchSide{EntryId("a")}, MatchSide{}}}};
    const RoundHistory history(idsOf("a b"), rounds, {{0}});
    EXPECT_EQ(history.pointsOf(EntryId("a")), 0);
    EXPECT_EQ(history.statsOf(EntryId("a")).numMatches, 0);
    EXPECT_EQ(history.statsOf(EntryId("a")).firstRound, -1);
}

// Partners count in one matrix and opponents in the other; each player of the winning second team
// gets the full point rather than half.
TEST(RoundHistory, DrawnTeamsCountPartnersAndEveryPlayer) {
    const Schedule rounds{{{::qor::testing::teamSide("a", "b"), ::qor::testing::teamSide("c", "d")}}};
    const RoundHistory history(idsOf("a b c d"), rounds, {{1}});
    EXPECT_EQ(history.withMatrix.get(EntryId("a"), EntryId("b")), 1);
    EXPECT_EQ(history.withMatrix.get(EntryId("a"), EntryId("c")), 0);
    EXPECT_EQ(history.againstMatrix.get(EntryId("b"), EntryId("d")), 1);
    EXPECT_EQ(history.pointsOf(EntryId("c")), 1);
    EXPECT_EQ(history.pointsOf(EntryId("d")), 1);
}

TEST(RoundHistory, LateAndAbsentEntriesCountTheAverageByes) {
    // Each of the four starters rested once, so a later entry counts one bye as well.
    const Schedule rounds{roundOf("a:b c d"), roundOf("c:d a b"), roundOf("a:c b:late d")};
    const RoundHistory history(idsOf("a b c d late never"), rounds, {});
    const EntryRoundStats& late = history.statsOf(EntryId("late"));
    // late first appears in round 2, so its last bye is put in round 1, the one before; never has
    // not appeared, so its last bye is the latest round, 2.
    EXPECT_EQ(late.firstRound, 2);
    EXPECT_EQ(late.byeCount, 1);
    EXPECT_EQ(late.lastBye, 1);
    const EntryRoundStats& never = history.statsOf(EntryId("never"));
    EXPECT_EQ(never.firstRound, -1);
    EXPECT_EQ(never.byeCount, 1);
    EXPECT_EQ(never.lastBye, 2);
}

}  // namespace
}  // namespace qor::swiss

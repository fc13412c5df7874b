/*
 * Checks the tie-break figures that computeGroupStats derives from played rounds, with 2 points
 * for a win and 1 for a draw. Each test plays a small group by hand, computes the table and
 * compares rows keyed by entry id, or by joined player ids such as p1_p2 for a team. Points have
 * to be final before the tie-breaks can be worked out, because bh1 and sb add up the opponents'
 * points and bh2 adds up the opponents' bh1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/standings/GroupStats.h"
#include "competition/tests/standings/StandingsTestData.h"

namespace qor::standings {
namespace {

using namespace testing;

// An expected row, listed in the order points, bh1, bh2, averageBh1, averageBh2, sb.
struct TieBreaks {
    std::string key;
    double points, bh1, bh2, averageBh1, averageBh2, sb;
};

// Compares doubles exactly, which works because the expected values are whole numbers or quarters
// and so have an exact binary form. The key is printed on failure, since all rows share the same
// lines.
void expectTieBreaks(StatsTable& table, const std::vector<TieBreaks>& expected) {
    for (const TieBreaks& each : expected) {
        const StandingStats& stats = table[each.key];
        EXPECT_EQ(stats.points, each.points) << each.key;
        EXPECT_EQ(stats.bh1, each.bh1) << each.key;
        EXPECT_EQ(stats.bh2, each.bh2) << each.key;
        EXPECT_EQ(stats.averageBh1, each.averageBh1) << each.key;
        EXPECT_EQ(stats.averageBh2, each.averageBh2) << each.key;
        EXPECT_EQ(stats.sb, each.sb) << each.key;
    }
}

StandingsRules defaultRules() {
    return StandingsRules::of(StageOptions::defaults());  // 2 for a win, 1 for a draw
}

// Round 1: a beats b, c beats d; round 2: a beats c, b and d draw.
TEST(StandingsTieBreaks, BuchholzAndSonnebornBergerOfEntries) {
    StatsTable table = computeGroupStats(
        {round(0, {played(EntryId("a"), EntryId("b"), 7, 2), played(EntryId("c"), EntryId("d"), 7, 4)}),
         round(1, {played(EntryId("a"), EntryId("c"), 7, 5), played(EntryId("b"), EntryId("d"), 6, 6)})},
        {EntryId("a"), EntryId("b"), EntryId("c"), EntryId("d")}, defaultRules());
    // For a, bh1 is b's 1 plus c's 2, and bh2 is 5 + 5 from their bh1. averageBh1 takes points per
    // match instead: (0.5 + 1) / 2 = 0.75. sb counts beaten opponents in full and drawn ones by
    // half, so b gets 0.5 from its draw with d.
    expectTieBreaks(table, {
                               {"a", 4, 3, 10, 0.75, 1.25, 3},
                               {"b", 1, 5, 6, 1.25, 0.75, 0.5},
                               {"c", 2, 5, 6, 1.25, 0.75, 1},
                               {"d", 1, 3, 10, 0.75, 1.25, 0.5},
                           });
}

// Round 1: {p1, p2} beat {p3, p4}; round 2: {p1, p3} beat {p2, p4}.
TEST(StandingsTieBreaks, DrawnTeamsCountEveryOpposingPlayer) {
    StatsTable table = computeGroupStats({round(0, {played(team({"p1", "p2"}), team({"p3", "p4"}), 7, 3)}),
                                          round(1, {played(team({"p1", "p3"}), team({"p2", "p4"}), 7, 3)})},
                                         {EntryId("p1"), EntryId("p2"), EntryId("p3"), EntryId("p4")}, defaultRules());
    // Players are rated against opposing players only: p2 met p3 (2), p4 (0), p1 (4) and p3 again
    // (2), which makes bh1 8. Teams are rated against teams, so p1_p2 has bh1 0 from p3_p4.
    expectTieBreaks(table, {
                               {"p1", 4, 4, 40, 0.5, 1.25, 4},
                               {"p2", 2, 8, 32, 1, 1, 2},
                               {"p3", 2, 8, 32, 1, 1, 2},
                               {"p4", 0, 12, 24, 1.5, 0.75, 0},
                               {"p1_p2", 2, 0, 2, 0, 2, 0},
                               {"p3_p4", 0, 2, 0, 2, 0, 0},
                           });
    EXPECT_EQ(table["p1"].opponents, Json({{"p3", 1}, {"p4", 2}, {"p3_p4", 1}, {"p2", 1}, {"p2_p4", 1}}));
}

TEST(StandingsTieBreaks, DrawsShareHalfTheOpponentsPoints) {
    StatsTable table = computeGroupStats({round(0, {played(team({"p1", "p2"}), team({"p3", "p4"}), 5, 5)}),
                                          round(1, {played(EntryId("p1"), EntryId("p3"), 7, 0)})},
                                         {EntryId("p1"), EntryId("p2"), EntryId("p3"), EntryId("p4")}, defaultRules());
    // Points: p1 3, p2 1, p3 1, p4 1, the two teams 1 each.
    EXPECT_EQ(table["p1"].sb, 0.5 * (1 + 1) + 1);
    // p3 drew with p1 (3 points) and p2 (1); the later loss to p1 adds nothing.
    EXPECT_EQ(table["p3"].sb, 0.5 * (3 + 1));
    EXPECT_EQ(table["p1_p2"].sb, 0.5);
}

TEST(StandingsTieBreaks, ByesAndUnplayedGroupsLeaveTieBreaksAtZero) {
    StandingsRules rules = defaultRules();
    // With this set, the bye is worth as much as a win, 2 points, yet brings no opponent to rate.
    rules.byeRating = true;
    StatsTable table = computeGroupStats({round(0, {bye(EntryId("a")), open({EntryId("b"), EntryId("c")})})},
                                         {EntryId("a"), EntryId("b"), EntryId("c")}, rules);
    expectTieBreaks(table, {{"a", 2, 0, 0, 0, 0, 0}, {"b", 0, 0, 0, 0, 0, 0}});
    EXPECT_EQ(table["a"].pointsPerMatch, 2);
    // With no match to divide by, the average is 0.
    EXPECT_EQ(table["b"].pointsPerMatch, 0);
}

}  // namespace
}  // namespace qor::standings

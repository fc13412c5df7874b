/*
 * Checks how computeGroupStats turns played matches and byes into the records of the entries, from
 * points and goals to rounds, lives and points per match. The tests build rounds with the shared
 * standings helpers, take their rules from rulesWith and read the resulting table by entry id.
 * Where a whole record matters, it is flattened into a Counters value and compared field by field.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "competition/standings/GroupStats.h"
#include "competition/tests/standings/StandingsTestData.h"

namespace qor::standings {
namespace {

using namespace testing;

// The change runs last, so a test can override the values set here, as the points-per-match test
// does with pointsForWin. An empty function is skipped, because calling one would throw
// std::bad_function_call; the case table relies on this by writing {} for plain rules.
StandingsRules rulesWith(const std::function<void(StandingsRules&)>& change = {}) {
    StandingsRules rules = StandingsRules::of(StageOptions::defaults());
    rules.pointsForWin = 3;
    rules.pointsForDraw = 1;
    rules.closeMatchPointsWin = 2;
    rules.closeMatchPointsLoose = 1;
    if (change) change(rules);
    return rules;
}

MatchConfiguration configuration(int numPoints, int numSets, bool quickEntry = false) {
    return MatchConfiguration{.name = "E", .numPoints = numPoints, .numSets = numSets, .quickEntry = quickEntry};
}

// The entry list is fixed to a and b; tests that need a third entry call computeGroupStats
// themselves.
StatsTable rate(const GroupRounds& rounds, const StandingsRules& rules) {
    return computeGroupStats(rounds, {EntryId("a"), EntryId("b")}, rules);
}

// What one side's record holds after one match.
struct Counters {
    // The case tables fill this struct by position, so the field order must not change without
    // them: {3, 1, 0, 0, 7, 5, 1, 0, 1, 0, 0} reads as 3 points, one win, goals 7:5, one set won
    // and one encounter won.
    double points;
    int won, lost, draw;
    int goals, goalsIn;
    int setsWon, setsLost;
    int encounterWon, encounterLost, encounterDraw;
};

// The list must follow the declaration order of Counters. Swapping two int fields would still
// compile and compare the wrong counters.
Counters countersOf(const StandingStats& stats) {
    return {stats.points,  stats.matchesWon, stats.matchesLost,  stats.matchesDraw,   stats.goals,        stats.goalsIn,
            stats.setsWon, stats.setsLost,   stats.encounterWon, stats.encounterLost, stats.encounterDraw};
}

// EXPECT instead of ASSERT lets one run report all counters that differ, and what puts the case
// name into each message.
void expectCounters(const StandingStats& stats, const Counters& expected, const std::string& what) {
    const Counters actual = countersOf(stats);
    EXPECT_EQ(actual.points, expected.points) << what;
    EXPECT_EQ(actual.won, expected.won) << what;
    EXPECT_EQ(actual.lost, expected.lost) << what;
    EXPECT_EQ(actual.draw, expected.draw) << what;
    EXPECT_EQ(actual.goals, expected.goals) << what;
    EXPECT_EQ(actual.goalsIn, expected.goalsIn) << what;
    EXPECT_EQ(actual.setsWon, expected.setsWon) << what;
    EXPECT_EQ(actual.setsLost, expected.setsLost) << what;
    EXPECT_EQ(actual.encounterWon, expected.encounterWon) << what;
    EXPECT_EQ(actual.encounterLost, expected.encounterLost) << what;
    EXPECT_EQ(actual.encounterDraw, expected.encounterDraw) << what;
}

TEST(StandingsMatchRating, ResultsCountForBothSides) {
    // With a difference of 1, a 6:5 is close and pays 2 and 1 points instead of 3 and 0, while 7:5
    // differs by 2 and pays in full.
    const auto closeRating = [](StandingsRules& rules) {
        rules.useCloseMatchRating = true;
        rules.closeMatchDifference = 1;
    };
    struct Case {
        std::string name;
        std::function<void(StandingsRules&)> rules;
        std::vector<EncounterResult> encounters;
        Counters left;
        Counters right;
    };
    // The two records of a case mirror each other: goals, sets and encounters swap sides, while
    // draws are equal. In the three-set cases the goals add up to 7+2+7 = 16 and 3+7+6 = 16. With
    // close rating that is a difference of 0, so the winner by 2:1 sets gets only 2 points,
    // although the first set alone differs by 4.
    const std::vector<Case> cases{
        {"7:5 is no close result",
         closeRating,
         {sets({{7, 5}})},
         {3, 1, 0, 0, 7, 5, 1, 0, 1, 0, 0},
         {0, 0, 1, 0, 5, 7, 0, 1, 0, 1, 0}},
        {"6:5 is a close result",
         closeRating,
         {sets({{6, 5}})},
         {2, 1, 0, 0, 6, 5, 1, 0, 1, 0, 0},
         {1, 0, 1, 0, 5, 6, 0, 1, 0, 1, 0}},
        {"close results only count when asked",
         {},
         {sets({{6, 5}})},
         {3, 1, 0, 0, 6, 5, 1, 0, 1, 0, 0},
         {0, 0, 1, 0, 5, 6, 0, 1, 0, 1, 0}},
        {"a quick-entry 3:3 is 1:1 and wins no set",
         [](StandingsRules& rules) { rules.matchConfigurations = {configuration(7, 1, true)}; },
         {sets({{3, 3}})},
         {1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1},
         {1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1}},
        {"a quick-entry 1:0 is a win",
         [](StandingsRules& rules) { rules.matchConfigurations = {configuration(7, 1, true)}; },
         {sets({{1, 0}})},
         {3, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0},
         {0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0}},
        {"a level set wins nothing",
         {},
         {sets({{5, 5}})},
         {1, 0, 0, 1, 5, 5, 0, 0, 0, 0, 1},
         {1, 0, 0, 1, 5, 5, 0, 0, 0, 0, 1}},
        {"more sets win the encounter",
         {},
         {sets({{7, 3}, {2, 7}, {7, 6}})},
         {3, 1, 0, 0, 16, 16, 2, 1, 1, 0, 0},
         {0, 0, 1, 0, 16, 16, 1, 2, 0, 1, 0}},
        {"close rating sums every set of every encounter",
         closeRating,
         {sets({{7, 3}, {2, 7}, {7, 6}})},
         {2, 1, 0, 0, 16, 16, 2, 1, 1, 0, 0},
         {1, 0, 1, 0, 16, 16, 1, 2, 0, 1, 0}},
        {"one encounter each is a draw",
         [](StandingsRules& rules) {
             // Each side takes one encounter, so both get the single point for a draw, even though
             // b leads on goals by 9 to 8.
             rules.matchConfigurations = {configuration(7, 1), configuration(7, 1)};
         },
         {sets({{7, 2}}), sets({{1, 7}})},
         {1, 0, 0, 1, 8, 9, 1, 1, 1, 1, 0},
         {1, 0, 0, 1, 9, 8, 1, 1, 1, 1, 0}},
        {"a drawn encounter counts for neither side's wins",
         [](StandingsRules& rules) {
             // The 4:4 adds to the goals, 7+4 = 11 against 2+4 = 6, and to encounterDraw. It adds
             // no set or encounter won, so a leads by one encounter to none and wins the match.
             rules.matchConfigurations = {configuration(7, 1), configuration(7, 1)};
         },
         {sets({{7, 2}}), sets({{4, 4}})},
         {3, 1, 0, 0, 11, 6, 1, 0, 1, 0, 1},
         {0, 0, 1, 0, 6, 11, 0, 1, 0, 1, 1}},
    };
    for (const Case& each : cases) {
        StatsTable table =
            rate({round(0, {played(EntryId("a"), EntryId("b"), each.encounters)})}, rulesWith(each.rules));
        expectCounters(table["a"], each.left, each.name + " (left)");
        expectCounters(table["b"], each.right, each.name + " (right)");
    }
}

TEST(StandingsMatchRating, RatedByesArePlayedAgainstTheByeOpponent) {
    struct Case {
        std::string name;
        std::vector<MatchConfiguration> configurations;
        Counters bye;
    };
    // With 5 points and 3 sets the goals are 3*5 + 2*3 = 21 against 3*3 + 2*5 = 19. With two
    // configurations the encounters end 7:4 and 4:7, so the goals are level at 11 and the bye pays
    // 1 point, not 3.
    const std::vector<Case> cases{
        {"7 points, 1 set: a 7:4 win", {configuration(7, 1)}, {3, 1, 0, 0, 7, 4, 1, 0, 1, 0, 0}},
        {"5 points, 3 sets: three sets won 5:3, two lost 3:5",
         {configuration(5, 3)},
         {3, 1, 0, 0, 21, 19, 3, 2, 1, 0, 0}},
        {"two configurations: the second encounter is lost, a draw",
         {configuration(7, 1), configuration(7, 1)},
         {1, 0, 0, 1, 11, 11, 1, 1, 1, 1, 0}},
    };
    for (const Case& each : cases) {
        const StandingsRules rules = rulesWith([&each](StandingsRules& r) {
            r.byeRating = true;
            r.matchConfigurations = each.configurations;
        });
        // Round indexes count from 0 but the record counts from 1, so round(1, ...) appears as
        // first and last round 2.
        StatsTable table = rate({round(1, {bye(EntryId("a"))})}, rules);
        expectCounters(table["a"], each.bye, each.name);
        EXPECT_EQ(table["a"].matches, 1) << each.name;
        EXPECT_EQ(table["a"].firstRound, 2) << each.name;
        EXPECT_EQ(table["a"].lastRound, 2) << each.name;
    }
    // The bye opponent enters the head-to-head record under its own key, with 1 for the win, so
    // readers of opponents can meet an id that belongs to no entry of the group.
    StatsTable won = rate({round(0, {bye(EntryId("a"))})}, rulesWith([](StandingsRules& r) { r.byeRating = true; }));
    EXPECT_EQ(won["a"].opponents, Json({{"<dummy>", 1}}));
}

TEST(StandingsMatchRating, AnUnratedByeOnlyMarksItsRound) {
    // Without byeRating the bye in the second round moves lastRound to 2 but adds no match and no
    // points, so the record still shows one match and 3 points.
    StatsTable table =
        rate({round(0, {played(EntryId("a"), EntryId("b"), 7, 1)}), round(1, {bye(EntryId("a"))})}, rulesWith());
    EXPECT_EQ(table["a"].matches, 1);
    EXPECT_EQ(table["a"].lastRound, 2);
    EXPECT_EQ(table["a"].firstRound, 1);
    EXPECT_EQ(table["a"].points, 3);
    // With nothing but the bye, firstRound stays at -1 because no match was played, while
    // lastRound is already 1.
    StatsTable onlyBye = rate({round(0, {bye(EntryId("a"))})}, rulesWith());
    EXPECT_EQ(onlyBye["a"].lastRound, 1);
    EXPECT_EQ(onlyBye["a"].firstRound, -1);
    EXPECT_EQ(onlyBye["a"].matches, 0);
}

TEST(StandingsMatchRating, RoundsHeadToHeadLivesAndDerivedValues) {
    const StandingsRules rules = rulesWith();
    // a beats b 7:3, then loses 5:7 to b and 6:7 to c, both times from the right side. That makes
    // 7+5+6 = 18 goals against 3+7+7 = 17, and one win against two losses.
    StatsTable table = computeGroupStats(
        {round(0, {played(EntryId("a"), EntryId("b"), 7, 3)}), round(1, {played(EntryId("b"), EntryId("a"), 7, 5)}),
         round(2, {played(EntryId("c"), EntryId("a"), 7, 6)})},
        {EntryId("a"), EntryId("b"), EntryId("c")}, rules);
    const StandingStats& a = table["a"];
    EXPECT_EQ(a.firstRound, 1);
    EXPECT_EQ(a.lastRound, 3);
    EXPECT_EQ(a.matches, 3);
    EXPECT_EQ(a.matchesDiff, -1);
    EXPECT_EQ(a.goalsDiff, 18 - 17);
    EXPECT_EQ(a.setsDiff, -1);
    EXPECT_EQ(a.encounterDiff, -1);
    // Lives go down by one for each of the two losses, and the win gives none back.
    EXPECT_EQ(a.lives, -2);
    EXPECT_EQ(a.pointsPerMatch, 1);  // 3 points in 3 matches
    // The value is wins minus losses against that opponent. Against b this is 1 - 1 = 0, and the
    // key stays although the results cancel out.
    EXPECT_EQ(a.opponents, Json({{"b", 0}, {"c", -1}}));
    EXPECT_EQ(table["c"].firstRound, 3);
    EXPECT_EQ(table["c"].opponents, Json({{"a", 1}}));
    EXPECT_EQ(table["b"].pointsPerMatch, 1.5);
}

TEST(StandingsMatchRating, PointsPerMatchHasTwoDecimals) {
    StatsTable table = computeGroupStats(
        {round(0, {played(EntryId("a"), EntryId("b"), 7, 3)}), round(1, {played(EntryId("a"), EntryId("b"), 3, 7)}),
         round(2, {played(EntryId("a"), EntryId("b"), 3, 7)})},
        {EntryId("a"), EntryId("b")}, rulesWith());
    EXPECT_EQ(table["a"].pointsPerMatch, 1);
    EXPECT_EQ(table["b"].pointsPerMatch, 2);
    // A win, a loss and a draw at 2 points per win give a 2 + 0 + 1 = 3 points in 3 matches.
    StatsTable thirds = computeGroupStats(
        {round(0, {played(EntryId("a"), EntryId("b"), 7, 3)}), round(1, {played(EntryId("a"), EntryId("b"), 3, 7)}),
         round(2, {played(EntryId("a"), EntryId("b"), 3, 3)})},
        {EntryId("a"), EntryId("b")}, rulesWith([](StandingsRules& r) { r.pointsForWin = 2; }));
    EXPECT_EQ(thirds["a"].pointsPerMatch, 1);
    // With 1 point per win the averages are 2/3 and 1/3. The exact comparison below holds only if
    // the stored value itself is rounded, not just its display.
    StatsTable twoThirds = computeGroupStats(
        {round(0, {played(EntryId("a"), EntryId("b"), 7, 3)}), round(1, {played(EntryId("a"), EntryId("b"), 3, 7)}),
         round(2, {played(EntryId("a"), EntryId("b"), 3, 7)})},
        {EntryId("a"), EntryId("b")}, rulesWith([](StandingsRules& r) { r.pointsForWin = 1; }));
    EXPECT_EQ(twoThirds["b"].pointsPerMatch, 0.67);
    EXPECT_EQ(twoThirds["a"].pointsPerMatch, 0.33);
}

TEST(StandingsMatchRating, MatchesNotPlayedCountForNothing) {
    // Neither an open nor a skipped match marks its round: lastRound stays at -1, whereas an
    // unrated bye would have moved it.
    StatsTable table =
        rate({round(0, {open({EntryId("a"), EntryId("b")}), skipped({EntryId("a"), EntryId("b")})})}, rulesWith());
    EXPECT_EQ(table["a"].matches, 0);
    EXPECT_EQ(table["a"].lastRound, -1);
    EXPECT_EQ(table["b"].points, 0);
}

}  // namespace
}  // namespace qor::standings

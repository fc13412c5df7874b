/*
 * Checks the order in which sortStandingsRows and sortStandings place rows. Rows are built from
 * small JSON objects, columns are copied from the catalogue with sorting switched on or off, and
 * the result is reduced to entry ids for comparison. The cases cover moving unplayed, removed or
 * paused rows back on request, comparing the sorted columns, and settling ties by direct record,
 * start index and entry id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/standings/StandingsColumns.h"
#include "competition/standings/StandingsSort.h"

namespace qor {
namespace {

// The given members are merged over the three fixed ones, so a case states only what its rule
// looks at and leaves the rest to fromJson.
StandingsRow row(const std::string& entryId, Json members) {
    Json json = {{"_id", "g1_" + entryId}, {"entryId", entryId}, {"groupId", "g1"}};
    json.update(members);
    return StandingsRow::fromJson(json);
}

std::vector<std::string> order(const std::vector<StandingsRow>& rows) {
    std::vector<std::string> ids;
    for (const StandingsRow& each : rows) ids.push_back(each.entryId.str());
    return ids;
}

StandingsColumnInfo sorted(const std::string& id) {
    // The loop variable is a copy on purpose: switching sort on must not change the catalogue that
    // other tests read.
    for (StandingsColumnInfo column : standingsColumnCatalogue()) {
        if (column.id != id) continue;
        column.sort = true;
        return column;
    }
    // Throwing makes a mistyped id fail the test instead of sorting by an empty column.
    throw std::invalid_argument(id);
}

// Gives a column that is present but has no say in the order, even where the rows differ in it.
StandingsColumnInfo shownOnly(const std::string& id) {
    StandingsColumnInfo column = sorted(id);
    column.sort = false;
    return column;
}

using Ids = std::vector<std::string>;

TEST(StandingsSort, EachRuleInItsPlace) {
    struct Case {
        std::string name;
        // Listed in their starting order. Values in opponents are seen from the row's own side: -1
        // for b in row a means that a lost to b, and row b holds the matching 1 for a.
        std::vector<StandingsRow> rows;
        StandingsSortRules rules;
        std::vector<StandingsColumnInfo> columns;
        Ids expected;
    };
    // Several cases set a later rule against the one they check. In the final result case the
    // start index alone would give a, b, so b in front proves the rule. In the matches first case
    // b has fewer points, 1 against 9, and is deactivated as well, yet it leads because it has
    // played.
    const std::vector<Case> cases{
        {"a sorted column descending",
         {row("a", {{"points", 1}}), row("b", {{"points", 3}}), row("c", {{"points", 2}})},
         {},
         {sorted("points")},
         {"b", "c", "a"}},
        {"a place column ascending",
         {row("a", {{"result", 3}}), row("b", {{"result", 1}}), row("c", {{"result", 2}})},
         {},
         {sorted("result")},
         {"b", "c", "a"}},
        {"the first column that differs decides",
         {row("a", {{"points", 2}, {"bh1", 1}}), row("b", {{"points", 2}, {"bh1", 5}}),
          row("c", {{"points", 4}, {"bh1", 0}})},
         {},
         {sorted("points"), sorted("bh1")},
         {"c", "b", "a"}},
        {"columns not sorted count for nothing",
         {row("a", {{"points", 1}, {"startIndex", 0}}), row("b", {{"points", 3}, {"startIndex", 1}})},
         {},
         {shownOnly("points")},
         {"a", "b"}},
        {"hideRemoved puts deactivated rows last, whatever their points",
         {row("a", {{"points", 9}, {"deactivated", true}}), row("b", {{"points", 1}})},
         {.hideRemoved = true},
         {sorted("points")},
         {"b", "a"}},
        {"without hideRemoved deactivated rows sort as any",
         {row("a", {{"points", 9}, {"deactivated", true}}), row("b", {{"points", 1}})},
         {},
         {sorted("points")},
         {"a", "b"}},
        {"hidePaused puts paused rows last",
         {row("a", {{"points", 9}, {"paused", true}}), row("b", {{"points", 1}})},
         {.hidePaused = true},
         {sorted("points")},
         {"b", "a"}},
        {"matches first before every other rule",
         {row("a", {{"points", 9}, {"matches", 0}}), row("b", {{"points", 1}, {"matches", 1}, {"deactivated", true}})},
         {.matchesFirst = true, .hideRemoved = true},
         {sorted("points")},
         {"b", "a"}},
        {"rows without a final result first",
         {row("a", {{"finalResult", true}, {"startIndex", 0}}), row("b", {{"finalResult", false}, {"startIndex", 1}})},
         {},
         {sorted("points")},
         {"b", "a"}},
        {"the row that won the direct encounter first",
         {row("a", {{"points", 2}, {"startIndex", 0}, {"opponents", {{"b", -1}}}}),
          row("b", {{"points", 2}, {"startIndex", 1}, {"opponents", {{"a", 1}}}})},
         {},
         {sorted("points")},
         {"b", "a"}},
        {"a level direct record leaves it to the start index",
         {row("b", {{"points", 2}, {"startIndex", 1}, {"opponents", {{"a", 0}}}}),
          row("a", {{"points", 2}, {"startIndex", 0}, {"opponents", {{"b", 0}}}})},
         {},
         {sorted("points")},
         {"a", "b"}},
        {"rows that never met by start index, then entry id",
         {row("c", {{"startIndex", 1}}), row("b", {{"startIndex", 0}}), row("a", {{"startIndex", 1}})},
         {},
         {sorted("points")},
         {"b", "a", "c"}},
        {"a column no row has decides nothing",
         {row("b", {{"startIndex", 1}}), row("a", {{"startIndex", 0}})},
         {},
         {sorted("name")},
         {"a", "b"}},
    };
    for (const Case& each : cases) {
        // The sort works in place and the cases are const, so each run gets its own copy.
        std::vector<StandingsRow> rows = each.rows;
        sortStandingsRows(rows, each.rules, each.columns);
        EXPECT_EQ(order(rows), each.expected) << each.name;
    }
}

TEST(StandingsSort, TheStageConfigurationLeavesMatchesFirstOut) {
    // a has the most points but no match. With matchesFirst it would fall behind both others, so
    // its first place shows that sortStandings does not apply that rule.
    std::vector<StandingsRow> rows{row("a", {{"points", 3}, {"matches", 0}}),
                                   row("b", {{"points", 1}, {"matches", 2}, {"paused", true}}),
                                   row("c", {{"points", 2}, {"matches", 2}})};
    StandingsConfig config;
    config.hidePaused = true;
    sortStandings(rows, config, {sorted("points")});
    EXPECT_EQ(order(rows), (Ids{"a", "c", "b"}));
}

// a beat b, b beat c, c beat a, all else equal: no order satisfies every
// result, and the sort still gives one fixed answer per starting order.
TEST(StandingsSort, AHeadToHeadCycleGivesOneFixedOrder) {
    const auto cycle = [](const Ids& start) {
        std::vector<StandingsRow> rows;
        for (const std::string& id : start) {
            // The three records agree with each other: each row has one win and one loss. Points
            // and start index are equal, so the direct record is the first rule that tells two
            // rows apart.
            const Json opponents = id == "a"   ? Json{{"b", 1}, {"c", -1}}
                                   : id == "b" ? Json{{"a", -1}, {"c", 1}}
                                               : Json{{"a", 1}, {"b", -1}};
            rows.push_back(row(id, {{"points", 4}, {"startIndex", 0}, {"opponents", opponents}}));
        }
        sortStandingsRows(rows, {}, {sorted("points")});
        return order(rows);
    };
    // Each answer gives up one of the three results: c, a, b keeps a before b and c before a but
    // puts b behind c. Which result gives way depends on the sequence of comparisons, so another
    // sorting algorithm could change these lists although no rule has changed.
    EXPECT_EQ(cycle({"a", "b", "c"}), (Ids{"c", "a", "b"}));
    EXPECT_EQ(cycle({"b", "c", "a"}), (Ids{"a", "b", "c"}));
    EXPECT_EQ(cycle({"c", "a", "b"}), (Ids{"b", "c", "a"}));
    EXPECT_EQ(cycle({"a", "c", "b"}), (Ids{"b", "c", "a"}));
}

TEST(StandingsSort, ManyEqualRowsKeepTheirStartOrder) {
    std::vector<StandingsRow> rows;
    Ids expected;
    for (int n = 0; n < 37; ++n) {
        // Counting from 100 keeps all ids at three digits, so e100 to e136 have the same order as
        // text and as numbers.
        const std::string id = "e" + std::to_string(100 + n);
        // Three point values over 37 rows make long runs of ties: 13 rows with 0 points, 12 with 1
        // and 12 with 2.
        rows.push_back(row(id, {{"points", n % 3}, {"startIndex", n}}));
    }
    // Builds the expected list by points, highest first, so it begins with e102 and e105 and ends
    // with e136. The start index rises with n, so within equal points it gives the order in which
    // the rows were added.
    for (int points = 2; points >= 0; --points) {
        for (int n = 0; n < 37; ++n) {
            if (n % 3 == points) expected.push_back("e" + std::to_string(100 + n));
        }
    }
    sortStandingsRows(rows, {}, {sorted("points")});
    EXPECT_EQ(order(rows), expected);
}

}  // namespace
}  // namespace qor

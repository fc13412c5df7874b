/*
 * Checks which standings columns a stage offers and how stored choices are combined with the
 * column catalogue. Availability depends on the mode and the stage options. On top of that, the
 * editor list takes no stored choice, the selected list follows the stored order, and the full
 * list keeps the catalogue order. Several expectations name exact positions or sizes, so adding or
 * moving a catalogue column affects them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/standings/ColumnAvailability.h"
#include "competition/standings/StandingsColumns.h"

namespace qor {
namespace {

std::vector<std::string> idsOf(const std::vector<StandingsColumnInfo>& columns) {
    std::vector<std::string> ids;
    for (const StandingsColumnInfo& column : columns) ids.push_back(column.id);
    return ids;
}

// Starts from the defaults, so the cases differ from plain options only in the configurations and
// the flag given here.
StageOptions optionsWith(std::vector<MatchConfiguration> configurations, bool hasMatchConfiguration = false) {
    StageOptions options = StageOptions::defaults();
    options.matchConfigurations = std::move(configurations);
    options.hasMatchConfiguration = hasMatchConfiguration;
    return options;
}

MatchConfiguration configuration(int numSets, bool quickEntry) {
    return MatchConfiguration{.name = "E", .numSets = numSets, .quickEntry = quickEntry};
}

TEST(StandingsColumns, AvailabilityByModeAndOptions) {
    const StageOptions plain = StageOptions::defaults();
    // Both configurations use quick entry here, but only one does in someQuick. The goal columns
    // are expected to vanish only when no configuration without quick entry is left.
    const StageOptions quick = optionsWith({configuration(1, true), configuration(1, true)});
    const StageOptions someQuick = optionsWith({configuration(1, true), configuration(1, false)});
    // One configuration with three sets is enough to bring in the set columns, even beside a
    // one-set configuration.
    const StageOptions bestOfThree = optionsWith({configuration(1, false), configuration(3, false)});
    // The flag is set with just a single configuration, so the encounter columns expected for it
    // do not need a second one.
    const StageOptions encounters = optionsWith({configuration(1, false)}, true);
    struct Case {
        std::string column;
        std::string mode;
        StageOptions options;
        bool available;
    };
    // Under plain options encounterDraw is available while encounterWon is not. Treating the
    // encounter columns as one group would break one of these two cases.
    const std::vector<Case> cases{
        {"lives", "last_one_standing", plain, true},
        {"lives", "swiss", plain, false},
        {"correctedPointsPerMatch", "monster_dyp", plain, true},
        {"correctedPointsPerMatch", "last_one_standing", plain, false},
        {"goals", "swiss", plain, true},
        {"goalsDiff", "swiss", quick, false},
        {"goalsIn", "swiss", quick, false},
        {"goals", "swiss", someQuick, true},
        {"setsWon", "swiss", plain, false},
        {"setsDiff", "swiss", bestOfThree, true},
        {"setsLost", "rounds", bestOfThree, true},
        {"encounterWon", "swiss", plain, false},
        {"encounterDiff", "swiss", encounters, true},
        {"encounterLost", "swiss", encounters, true},
        {"encounterDraw", "swiss", plain, true},
        {"points", "elimination", plain, true},
        {"name", "swiss", plain, true},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(isColumnAvailable(each.column, each.mode, each.options), each.available)
            << each.column << " in " << each.mode;
    }
}

TEST(StandingsColumns, AvailableColumnsForTheEditor) {
    const std::vector<StandingsColumnInfo> columns = getAvailableColumns("swiss", StageOptions::defaults());
    // The name column passes isColumnAvailable for swiss but is absent here, so this list is
    // narrower than the availability check. The default options also leave out the set columns and
    // the encounter columns other than encounterDraw.
    EXPECT_EQ(idsOf(columns),
              (std::vector<std::string>{"rank",        "result",      "prelimResult", "lastRound",  "pointsPerMatch",
                                        "points",      "bh1",         "bh2",          "averageBh1", "averageBh2",
                                        "sb",          "goalsDiff",   "goalsIn",      "goals",      "matches",
                                        "matchesDiff", "matchesDraw", "matchesLost",  "matchesWon", "encounterDraw"}));
    // With no stored choice to apply, a column starts out visible, unsorted and not main.
    for (const StandingsColumnInfo& column : columns) {
        EXPECT_TRUE(column.visible) << column.id;
        EXPECT_FALSE(column.sort) << column.id;
        EXPECT_FALSE(column.main) << column.id;
    }
}

TEST(StandingsColumns, SelectedColumnsFollowTheStoredOrder) {
    // Entries that cannot be offered are dropped without an error, so three of these five remain.
    // They keep this order, although name comes last in the catalogue order.
    const std::vector<StandingsColumn> stored{
        {.id = "bh1", .sort = true, .visible = false},
        {.id = "lives", .sort = true, .visible = true},  // not a swiss column
        {.id = "unknown", .sort = true, .visible = true},
        {.id = "name", .sort = false, .visible = true},
        {.id = "points", .sort = true, .visible = true},
    };
    const std::vector<StandingsColumnInfo> selected = getSelectedColumns("swiss", StageOptions::defaults(), stored);
    // The values after the id are renderer, reversed, sort, visible and main. Sort and visible are
    // taken from the stored entry, while renderer and reversed are not part of it. Only bh1, the
    // first entry, becomes main, even though it is hidden and points is sorted too.
    EXPECT_EQ(selected, (std::vector<StandingsColumnInfo>{
                            {"bh1", ColumnRenderer::Int, false, true, false, true},
                            {"name", ColumnRenderer::Name, true, false, true, false},
                            {"points", ColumnRenderer::Int, false, true, true, false},
                        }));
    EXPECT_EQ(selected.front().toJson(), Json({{"_id", "bh1"},
                                               {"renderer", "int"},
                                               {"reversed", false},
                                               {"sort", true},
                                               {"visible", false},
                                               {"main", true}}));
    // An empty stored list stays empty; no default selection takes its place.
    EXPECT_TRUE(getSelectedColumns("swiss", StageOptions::defaults(), {}).empty());
}

TEST(StandingsColumns, ListAllColumnsInCatalogueOrder) {
    // Points is stored before lives, yet the result must not follow this order. Columns without a
    // stored entry still appear, with sort and visible off.
    const std::vector<StandingsColumn> stored{{.id = "points", .sort = true, .visible = true},
                                              {.id = "lives", .sort = false, .visible = true}};
    const std::vector<StandingsColumnInfo> all = listAllColumns("last_one_standing", StageOptions::defaults(), stored);
    EXPECT_EQ(idsOf(all).front(), "rank");
    EXPECT_EQ(idsOf(all).back(), "name");
    for (const StandingsColumnInfo& column : all) {
        const bool isPoints = column.id == "points";
        const bool isLives = column.id == "lives";
        EXPECT_EQ(column.sort, isPoints) << column.id;
        EXPECT_EQ(column.visible, isPoints || isLives) << column.id;
    }
    // Position 3, counted from 0, comes from the catalogue; in the stored list lives is at
    // position 1.
    EXPECT_EQ(all[3].id, "lives");
    EXPECT_EQ(all[3].renderer, ColumnRenderer::LmsLives);
}

TEST(StandingsColumns, CatalogueRenderersAndDirections) {
    struct Case {
        std::string id;
        ColumnRenderer renderer;
        bool reversed;
    };
    const std::vector<Case> cases{{"rank", ColumnRenderer::Place, true},
                                  {"prelimResult", ColumnRenderer::Place, true},
                                  {"correctedPointsPerMatch", ColumnRenderer::Corrected, false},
                                  {"averageBh2", ColumnRenderer::Float, false},
                                  {"sb", ColumnRenderer::Int, false},
                                  {"name", ColumnRenderer::Name, true}};
    const std::vector<StandingsColumnInfo>& catalogue = standingsColumnCatalogue();
    // The exact size makes an added or removed column fail here until the number is adjusted.
    EXPECT_EQ(catalogue.size(), 29u);
    for (const Case& each : cases) {
        // Without this flag an id missing from the catalogue would skip both checks in the loop
        // and the case would pass unnoticed.
        bool found = false;
        for (const StandingsColumnInfo& column : catalogue) {
            if (column.id != each.id) continue;
            found = true;
            EXPECT_EQ(column.renderer, each.renderer) << each.id;
            EXPECT_EQ(column.reversed, each.reversed) << each.id;
        }
        EXPECT_TRUE(found) << each.id;
    }
}

}  // namespace
}  // namespace qor

/*
 * Checks how stage options get their values: defaultStageOptions fills what a record leaves out,
 * and overlayOptions lays a group's own fields over those of its stage. Several results are
 * compared as JSON text, which pins the order of the keys as well as their values.
 */
#include <gtest/gtest.h>

#include "competition/options/DefaultStageOptions.h"
#include "competition/options/OverlayOptions.h"
#include "engine/json/JsonText.h"

namespace qor {
namespace {

TEST(DefaultStageOptions, AnEmptyRecordGetsEveryDefault) {
    const StageOptions options = defaultStageOptions(Json::object());
    // The text shows which defaults are written out. The two options checked after it have no
    // default, so they stay unset and have no key here.
    EXPECT_EQ(toJsonText(options.toJson()),
              R"({"pointsForWin":2,"pointsForDraw":1,"courtsPerMatch":1,"maxLostMatches":3,"byeRating":false,)"
              R"("useCloseMatchRating":false,"closeMatchDifference":1,"closeMatchPointsWin":2,)"
              R"("closeMatchPointsLoose":1,"numPlayersPerTeam":1,"hasMatchConfiguration":false,)"
              R"("matchConfigurations":[{"name":"Default","draw":false,"numPoints":7,"numSets":1,"twoAhead":false,)"
              R"("quickEntry":false}],"eliminationThirdPlace":true,"preventByes":false,"preDrawMatches":false,)"
              R"("pairingStyle":"monrad","randomizeEntries":true})");
    EXPECT_FALSE(options.numRoundsPlanned.has_value());
    EXPECT_FALSE(options.bucketCategories.has_value());
}

TEST(DefaultStageOptions, ASportsFlatFieldsMakeTheEncounter) {
    // numPoints and numSets belong to a match and move into one generated encounter, while
    // pointsForWin, byeRating and the like stay on the stage. Fields not given still get defaults,
    // such as the name "Default" and randomizeEntries.
    const Json sport{{"numPoints", 13},      {"numSets", 1},      {"pointsForWin", 1},
                     {"pointsForDraw", 0},   {"byeRating", true}, {"pairingStyle", "dutch"},
                     {"numRoundsPlanned", 5}};
    const StageOptions options = defaultStageOptions(sport);
    // Stops the test when the list is unset, because the lines below dereference it.
    ASSERT_TRUE(options.matchConfigurations.has_value());
    ASSERT_EQ(options.matchConfigurations->size(), 1u);
    const MatchConfiguration& encounter = options.matchConfigurations->front();
    EXPECT_EQ(encounter.name, "Default");
    EXPECT_EQ(encounter.numPoints, 13);
    EXPECT_EQ(encounter.numSets, 1);
    EXPECT_FALSE(encounter.draw);
    EXPECT_EQ(options.pointsForWin, 1);
    EXPECT_EQ(options.pointsForDraw, 0);
    EXPECT_EQ(options.byeRating, true);
    EXPECT_EQ(options.pairingStyle, "dutch");
    EXPECT_EQ(options.numRoundsPlanned, 5);
    EXPECT_EQ(options.randomizeEntries, true);
    // The flat fields describe the encounter; they are not stage options of their own.
    EXPECT_FALSE(options.toJson().contains("numPoints"));
}

TEST(DefaultStageOptions, GivenMatchConfigurationsWinOverTheFlatFields) {
    // Both forms are given with different values, so the result shows which one counts: the listed
    // encounter keeps its 5 points, the flat 13 is not used, and no second encounter is added.
    const Json partial =
        parseJson(R"({"numPoints":13,"matchConfigurations":[{"name":"Doubles","draw":true,"numPoints":5,"numSets":3,)"
                  R"("twoAhead":true,"quickEntry":false}]})");
    const StageOptions options = defaultStageOptions(partial);
    ASSERT_EQ(options.matchConfigurations->size(), 1u);
    EXPECT_EQ(options.matchConfigurations->front().name, "Doubles");
    EXPECT_EQ(options.matchConfigurations->front().numPoints, 5);
}

TEST(OverlayOptions, GroupFieldsOverrideTheStageFieldByField) {
    // "stageOnly" stands for a key of no typed option; it must survive the reading, the overlay
    // and the writing.
    const StageOptions stage = StageOptions::fromJson(
        parseJson(R"({"pointsForWin":2,"byeRating":true,"pairingStyle":"monrad","stageOnly":"kept"})"));
    // Covers three kinds of field: false is a real value and replaces true, numRoundsPlanned is
    // new to the stage, and a null pairingStyle counts as not given.
    const StageOptions group =
        StageOptions::fromJson(parseJson(R"({"byeRating":false,"numRoundsPlanned":4,"pairingStyle":null})"));
    const StageOptions merged = overlayOptions(stage, group);
    // Keys of the stage keep their places even when overridden, and a key that only the group has
    // goes to the end.
    EXPECT_EQ(
        toJsonText(merged.toJson()),
        R"({"pointsForWin":2,"byeRating":false,"pairingStyle":"monrad","stageOnly":"kept","numRoundsPlanned":4})");
    EXPECT_EQ(merged.byeRating, false);
    EXPECT_EQ(merged.numRoundsPlanned, 4);
}

TEST(OverlayOptions, AnEmptyGroupRecordLeavesTheStageOptions) {
    const StageOptions stage = defaultStageOptions(Json::object());
    // An empty group record must leave no trace, neither a changed value nor a moved or added key.
    EXPECT_EQ(toJsonText(overlayOptions(stage, StageOptions{}).toJson()), toJsonText(stage.toJson()));
}

}  // namespace
}  // namespace qor

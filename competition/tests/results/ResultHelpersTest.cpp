/*
 * Pins down how typed scores become validity, points, input state and confirmation of an
 * encounter. Small builders turn brace lists into encounters, configurations and matches, and most
 * tests are tables run in a loop against the helpers. The first table sends the same encounters
 * through isValidResult and matchPoints, which shows that a refused result can still have points.
 * Configurations reach validation and padding through StageOptions, while encounterInputState
 * takes a single one. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "competition/results/EncounterConfirmation.h"
#include "competition/results/EncounterInputState.h"
#include "competition/results/MatchPoints.h"
#include "competition/results/PadEncounters.h"
#include "competition/results/ResultValidation.h"

namespace qor {
namespace {

using Points = std::optional<std::array<int, 2>>;

// An empty brace list gives an encounter without sets, which the padding test relies on.
EncounterResult sets(std::initializer_list<SetScore> scores) {
    return EncounterResult(scores);
}

// The meaning of numSets depends on draw. Without draws it is the number of sets a side must win,
// with draws it is the exact number of sets to play. So numSets 2 allows two or three sets in the
// first mode and exactly two in the second.
MatchConfiguration configuration(int numPoints, int numSets, bool draw) {
    return MatchConfiguration{.name = "Default", .draw = draw, .numPoints = numPoints, .numSets = numSets};
}

// Replaces only the configurations of the defaults. Their order matters, because an encounter is
// matched with the configuration at its own position.
StageOptions optionsWith(std::vector<MatchConfiguration> configurations) {
    StageOptions options = StageOptions::defaults();
    options.matchConfigurations = std::move(configurations);
    return options;
}

// A result as saving sees it: valid in a mode with or without draws, and its points.
struct ResultCase {
    std::string name;
    std::vector<MatchConfiguration> configurations;
    std::vector<EncounterResult> encounters;
    // When true, a level set is refused even if the configuration allows draws.
    bool strict;
    bool valid;
    // Expected whether or not the result is valid. It is empty only for the case without
    // encounters.
    Points points;
};

TEST(ResultHelpersTest, ValidityAndPointsOfTypedResults) {
    const MatchConfiguration oneSet = configuration(7, 1, false);
    // Without draws, play must end as soon as one side has won two sets. 2:1 is therefore valid,
    // 1:1 is undecided, and 2:2 is refused because one side had already won before the last set.
    const MatchConfiguration twoSets = configuration(7, 2, false);
    const MatchConfiguration drawTwoSets = configuration(7, 2, true);
    // What the points count depends on the shape of the result. One encounter with one set gives
    // the scores of that set, one encounter with several sets gives sets won, and several
    // encounters give encounters won. Among several sets a level one counts for neither side, but
    // a level encounter counts for both: 7:3 3:7 followed by 7:3 7:3 gives 2:1.
    const std::vector<ResultCase> cases{
        {"one set won by the right side", {oneSet}, {sets({{2, 7}})}, true, true, std::array<int, 2>{2, 7}},
        {"a level set without draws", {oneSet}, {sets({{7, 7}})}, true, false, std::array<int, 2>{7, 7}},
        {"a level set with draws but strict",
         {configuration(7, 1, true)},
         {sets({{7, 7}})},
         true,
         false,
         std::array<int, 2>{7, 7}},
        {"draw mode, one set won and one level",
         {drawTwoSets},
         {sets({{3, 1}, {2, 2}})},
         false,
         true,
         std::array<int, 2>{1, 0}},
        {"draw mode, both sets level", {drawTwoSets}, {sets({{2, 2}, {1, 1}})}, false, true, std::array<int, 2>{0, 0}},
        {"draw mode needs exactly numSets sets",
         {drawTwoSets},
         {sets({{3, 1}})},
         false,
         false,
         std::array<int, 2>{3, 1}},
        {"best of three won 2:1", {twoSets}, {sets({{7, 3}, {2, 7}, {7, 5}})}, true, true, std::array<int, 2>{2, 1}},
        {"best of three not yet decided", {twoSets}, {sets({{7, 3}, {2, 7}})}, true, false, std::array<int, 2>{1, 1}},
        {"both sides at numSets",
         {twoSets},
         {sets({{7, 3}, {7, 3}, {2, 7}, {2, 7}})},
         true,
         false,
         std::array<int, 2>{2, 2}},
        {"a missing score", {twoSets}, {sets({{7, 3}, {7, std::nullopt}})}, true, false, std::array<int, 2>{1, 0}},
        {"a negative score", {oneSet}, {sets({{7, -1}})}, true, false, std::array<int, 2>{7, 0}},
        {"one encounter too few", {oneSet, oneSet}, {sets({{7, 3}})}, true, false, std::array<int, 2>{7, 3}},
        {"two encounters, one each",
         {oneSet, oneSet},
         {sets({{7, 3}}), sets({{1, 7}})},
         true,
         true,
         std::array<int, 2>{1, 1}},
        {"two encounters, both left",
         {oneSet, twoSets},
         {sets({{7, 3}}), sets({{7, 1}, {7, 2}})},
         true,
         true,
         std::array<int, 2>{2, 0}},
        {"an encounter without a readable set counts for nobody",
         {oneSet, oneSet},
         {sets({{7, 3}}), sets({{std::nullopt, std::nullopt}})},
         true,
         false,
         std::array<int, 2>{1, 0}},
        {"a level encounter counts for both",
         {drawTwoSets, drawTwoSets},
         {sets({{7, 3}, {3, 7}}), sets({{7, 3}, {7, 3}})},
         false,
         true,
         std::array<int, 2>{2, 1}},
        {"no encounters", {oneSet}, {}, true, false, std::nullopt},
    };
    for (const ResultCase& each : cases) {
        EXPECT_EQ(isValidResult(each.encounters, each.strict, optionsWith(each.configurations)), each.valid)
            << each.name;
        // Points are worked out from the encounters alone, without the options, so an undecided
        // best of three still yields 1:1.
        EXPECT_EQ(matchPoints(each.encounters), each.points) << each.name;
    }
}

// Empty options behave like one configuration with one set: a single 7:5 is accepted, and a second
// encounter is one too many.
TEST(ResultHelpersTest, OptionsWithoutConfigurationsPlayOneSetOfSeven) {
    EXPECT_TRUE(isValidResult({sets({{7, 5}})}, true, StageOptions{}));
    EXPECT_FALSE(isValidResult({sets({{7, 5}}), sets({{7, 5}})}, true, StageOptions{}));
}

// A score stays missing only while the set's own scores are shown. Once sets are counted, a set
// with a missing score counts for neither side, so 7:3 followed by a missing score against 7 shows
// 1:0.
TEST(ResultHelpersTest, ShownPointsKeepASingleSetsUnreadableScoreMissing) {
    using Shown = std::array<std::optional<int>, 2>;
    const std::vector<std::pair<std::vector<EncounterResult>, std::optional<Shown>>> cases{
        {{sets({{7, std::nullopt}})}, Shown{7, std::nullopt}},
        {{sets({{-1, 3}})}, Shown{std::nullopt, 3}},
        {{sets({{7, 5}})}, Shown{7, 5}},
        {{sets({{7, 3}, {std::nullopt, 7}})}, Shown{1, 0}},
        {{sets({{2, 0}}), sets({{1, 2}})}, Shown{1, 1}},
        {{}, std::nullopt},
    };
    for (const auto& [encounters, shown] : cases) {
        EXPECT_EQ(shownMatchPoints(encounters), shown);
        const Points points = matchPoints(encounters);
        // Has to stop the test on a mismatch, because the comparison below dereferences shown
        // whenever points has a value.
        ASSERT_EQ(points.has_value(), shown.has_value());
        if (points) {
            // Both functions agree except that matchPoints turns a missing score into 0: a shown 7
            // against nothing is 7:0 in points.
            EXPECT_EQ(*points, (std::array<int, 2>{(*shown)[0].value_or(0), (*shown)[1].value_or(0)}));
        }
    }
}

struct InputCase {
    std::string name;
    MatchConfiguration configuration;
    EncounterResult sets;
    EncounterInput expected;
};

// The state is more lenient than isValidResult, which refuses missing and negative scores. Here a
// missing score against 3 and -4 against 1 are read as 0:3 and 0:1, so the right side has won 2:0
// and the input is complete. With draws, only the number of sets is compared with numSets,
// whatever the scores are.
TEST(ResultHelpersTest, InputStateOfAnEncounter) {
    const MatchConfiguration twoSets = configuration(7, 2, false);
    const MatchConfiguration drawTwoSets = configuration(7, 2, true);
    const std::vector<InputCase> cases{
        {"nothing typed", twoSets, {}, EncounterInput::MoreSetsNeeded},
        {"one set each", twoSets, sets({{7, 3}, {3, 7}}), EncounterInput::MoreSetsNeeded},
        {"won 2:0", twoSets, sets({{7, 3}, {7, 5}}), EncounterInput::Complete},
        {"won 2:1", twoSets, sets({{7, 3}, {3, 7}, {7, 1}}), EncounterInput::Complete},
        {"a set after the decision", twoSets, sets({{7, 3}, {7, 5}, {1, 7}}), EncounterInput::TooManySets},
        // A level or empty set goes to the right side.
        {"level sets", twoSets, sets({{5, 5}, {5, 5}}), EncounterInput::Complete},
        {"missing and negative scores read as 0", twoSets, sets({{std::nullopt, 3}, {-4, 1}}),
         EncounterInput::Complete},
        {"draws by count, too few", drawTwoSets, sets({{5, 5}}), EncounterInput::MoreSetsNeeded},
        {"draws by count, enough", drawTwoSets, sets({{5, 5}, {1, 1}}), EncounterInput::Complete},
        {"draws by count, too many", drawTwoSets, sets({{7, 1}, {7, 1}, {7, 1}}), EncounterInput::TooManySets},
    };
    for (const InputCase& each : cases) {
        EXPECT_EQ(encounterInputState(each.sets, each.configuration), each.expected) << each.name;
    }
    // Fixes the number behind the enumerator, so reordering or renumbering EncounterInput fails
    // here.
    EXPECT_EQ(static_cast<int>(EncounterInput::TooManySets), -1);
}

// Padding goes up to numSets itself, not to the longest possible match: numSets 3 gives three
// sets, not the five that a first-to-three match can take.
TEST(ResultHelpersTest, PaddingFillsEachEncounterToItsNumberOfSets) {
    const StageOptions options = optionsWith({configuration(7, 3, false), configuration(7, 1, false)});
    const std::vector<EncounterResult> padded = padEncounters({sets({{7, 3}}), sets({{7, 3}}), sets({})}, options);
    ASSERT_EQ(padded.size(), 3u);
    EXPECT_EQ(padded[0], sets({{7, 3}, {std::nullopt, std::nullopt}, {std::nullopt, std::nullopt}}));
    EXPECT_EQ(padded[1], sets({{7, 3}}));
    // The third encounter has no configuration, so it comes back unchanged instead of being padded
    // or dropped.
    EXPECT_EQ(padded[2], sets({}));

    // Without any encounters, one is created for each configuration and filled with empty sets,
    // here three and one.
    const std::vector<EncounterResult> unplayed = padEncounters({}, options);
    ASSERT_EQ(unplayed.size(), 2u);
    EXPECT_EQ(unplayed[0].size(), 3u);
    EXPECT_EQ(unplayed[1], sets({{std::nullopt, std::nullopt}}));
}

// The outer index of confirmations is the encounter, and the inner list holds the ids that agreed
// to it.
Match matchOf(std::vector<MatchSide> sides, std::vector<std::vector<EntryId>> confirmations) {
    Match match;
    match.entries = std::move(sides);
    match.confirmations = std::move(confirmations);
    return match;
}

// Builds a side made of several player slots, as opposed to a side that is a single EntryId.
MatchSide players(std::initializer_list<const char*> ids) {
    std::vector<EntrySlot> slots;
    for (const char* id : ids) slots.emplace_back(EntryId(id));
    return slots;
}

TEST(ResultHelpersTest, AnEncounterIsConfirmedWhenBothSidesAgreed) {
    EXPECT_TRUE(sameEncounter(sets({{7, 3}}), sets({{7, 3}})));
    EXPECT_FALSE(sameEncounter(sets({{7, 3}}), sets({{7, 4}})));
    // The number of sets counts too, so an encounter and its padded form are not the same.
    EXPECT_FALSE(sameEncounter(sets({{7, 3}}), sets({{7, 3}, {std::nullopt, std::nullopt}})));

    const MatchSide a = EntryId("a");
    const MatchSide b = EntryId("b");
    // The order of the confirmations does not matter, only that each side is represented.
    EXPECT_TRUE(isEncounterConfirmed(matchOf({a, b}, {{EntryId("b"), EntryId("a")}}), 0));
    EXPECT_FALSE(isEncounterConfirmed(matchOf({a, b}, {{EntryId("a")}}), 0));
    // Encounter 1 lies past the end of the confirmations, which means not confirmed rather than an
    // error.
    EXPECT_FALSE(isEncounterConfirmed(matchOf({a, b}, {{EntryId("a"), EntryId("b")}}), 1));
    EXPECT_TRUE(isEncounterConfirmed(matchOf({a, b}, {{}, {EntryId("a"), EntryId("b")}}), 1));
    // A drawn team confirms through any of its players.
    const Match drawn = matchOf({players({"p1", "p2"}), players({"p3", "p4"})}, {{EntryId("p2"), EntryId("p3")}});
    EXPECT_TRUE(isEncounterConfirmed(drawn, 0));
    // An empty side has nobody who could agree, so the confirmation of the other side is not
    // enough.
    EXPECT_FALSE(isEncounterConfirmed(matchOf({players({"p1", "p2"}), std::monostate{}}, {{EntryId("p1")}}), 0));
}

}  // namespace
}  // namespace qor

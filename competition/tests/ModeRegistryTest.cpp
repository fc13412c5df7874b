/*
 * Holds the mode registry to a written table of flags and to expected entry types, categories and
 * errors. Twelve mode ids drive the loops, and the flag strings are read by position against that
 * list, so the two must change together. Later tests compare created modes with the registry's own
 * config and check which ids are refused.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "competition/modes/ModeRegistry.h"
#include "competition/modes/SnakeDrawMode.h"
#include "engine/json/JsonText.h"
#include "engine/modes/UnknownModeError.h"

namespace qor {
namespace {

// Column order of the flag table below.
const std::array<std::string, 12> kModeIds{
    "swiss",           "rounds", "round_robin", "elimination", "double_elimination", "direct_playoffs",
    "lord_have_mercy", "poules", "snake_draw",  "monster_dyp", "last_one_standing",  "whist"};

struct FlagRow {
    const char* flag;
    // A pointer to member lets one loop read a different flag of ModeConfig for each row.
    bool ModeConfig::*member;
    // Must be twelve characters long: the loop reads one for each mode and does not check the
    // length.
    const char* perMode;  // one character per mode in kModeIds order: T set, . not set
};

// Read a row by column: "TTT.....TT.T" sets drawAllowed for swiss, rounds, round_robin,
// snake_draw, monster_dyp and whist, and leaves it off for the other six. A new mode needs one
// more character in each row.
const std::vector<FlagRow> kFlagTable{
    {"drawAllowed", &ModeConfig::drawAllowed, "TTT.....TT.T"},
    {"removeLastRoundAllowed", &ModeConfig::removeLastRoundAllowed, "TT.......TT."},
    {"fixedRoundLength", &ModeConfig::fixedRoundLength, "...TTTTT...."},
    {"elimination", &ModeConfig::elimination, "...TTTT....."},
    {"extraThirdPlaceMatch", &ModeConfig::extraThirdPlaceMatch, "...T..T....."},
    {"groupsSupported", &ModeConfig::groupsSupported, ".TT....T...."},
    {"seedOnGroupStart", &ModeConfig::seedOnGroupStart, "...TTTTT...."},
    {"autoManagedRounds", &ModeConfig::autoManagedRounds, "...TTTTT..T."},
    {"transientTeams", &ModeConfig::transientTeams, "......T....."},
    {"supportsByeRating", &ModeConfig::supportsByeRating, "TT......T..."},
    {"supportsRandomizeEntries", &ModeConfig::supportsRandomizeEntries, "TT......TTTT"},
    {"requiresSeedingOrder", &ModeConfig::requiresSeedingOrder, ".T.....T...."},
    {"reverseRoundOrder", &ModeConfig::reverseRoundOrder, "TT.......TT."},
    {"supportsLateCheckIn", &ModeConfig::supportsLateCheckIn, "T........TT."},
    {"supportsPreDraw", &ModeConfig::supportsPreDraw, "T........TT."},
    {"userDefinedPreDraw", &ModeConfig::userDefinedPreDraw, "T........T.."},
    {"supportsDynamicEntryCount", &ModeConfig::supportsDynamicEntryCount, ".........T.."},
    {"pouleBracket", &ModeConfig::pouleBracket, ".......T...."},
    {"supportsPairingStyle", &ModeConfig::supportsPairingStyle, "T..........."},
};

TEST(ModeRegistry, EveryModeHasTheFlagsOfTheTable) {
    for (const FlagRow& row : kFlagTable) {
        for (std::size_t column = 0; column < kModeIds.size(); ++column) {
            const bool expected = row.perMode[column] == 'T';
            // The message names flag and mode, because a failure inside the double loop would
            // otherwise not tell which cell was wrong.
            EXPECT_EQ(modeConfig(kModeIds[column]).*(row.member), expected) << row.flag << " of " << kModeIds[column];
        }
    }
}

TEST(ModeRegistry, EntryTypesAndBucketCategories) {
    const std::vector<EntryType> standard{EntryType::Single, EntryType::TeamName, EntryType::Byp, EntryType::Dyp};
    for (const std::string& id : kModeIds) {
        std::vector<EntryType> expected = standard;
        // These two replace the standard list outright, while last_one_standing below adds
        // MonsterDyp to its end. The vectors are compared in order, so the position matters too.
        if (id == "monster_dyp" || id == "whist") expected = {EntryType::MonsterDyp};
        if (id == "last_one_standing") expected.push_back(EntryType::MonsterDyp);
        EXPECT_EQ(modeConfig(id).supportedEntryTypes, expected) << id;
        if (id != "snake_draw") {
            EXPECT_TRUE(modeConfig(id).bucketCategories.empty()) << id;
        }
    }
    const auto& buckets = modeConfig(SnakeDrawMode::kId).bucketCategories;
    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_EQ(buckets.size(), 1u);
    EXPECT_EQ(toJsonText(buckets.front()),
              R"({"categoryId":"snake_draw_bucket","buckets":[{"bucketId":"sdb_1"},{"bucketId":"sdb_2"}]})");
}

TEST(ModeRegistry, CreatedModesCarryTheirIdAndTheirClassConfig) {
    for (const std::string& id : kModeIds) {
        const auto mode = createMode(id);
        EXPECT_EQ(mode->id(), id);
        // Compares addresses, not contents: the mode must hand out the very config object the
        // registry returns, so an equal copy would fail.
        EXPECT_EQ(&mode->getConfig(), &modeConfig(id)) << id;
    }
}

TEST(ModeRegistry, Categories) {
    EXPECT_EQ(modeCategory("poules"), ModeCategory::Poules);
    EXPECT_EQ(modeCategory("direct_playoffs"), ModeCategory::Elimination);
    EXPECT_EQ(modeCategory("whist"), ModeCategory::Qualifying);
    EXPECT_EQ(modeCategory("lord_have_mercy"), ModeCategory::Elimination);
    EXPECT_EQ(modeCategory("swiss"), ModeCategory::Qualifying);
    EXPECT_EQ(toString(modeCategory("poules")), "poules");
}

TEST(ModeRegistry, IsEliminationModeIsFalseWithoutAnId) {
    EXPECT_FALSE(isEliminationMode(std::nullopt));
    // An empty id counts as no id here and gives false, although modeConfig throws for the same
    // empty string.
    EXPECT_FALSE(isEliminationMode(std::string()));
    EXPECT_TRUE(isEliminationMode("double_elimination"));
    EXPECT_FALSE(isEliminationMode("poules"));
}

TEST(ModeRegistry, UnknownIdsFail) {
    // Ids are matched exactly, so a capital letter or a trailing space is enough to make one
    // unknown. The quotes in the failure message keep the empty id and the trailing space visible.
    for (const std::string id : {"dutch", "Swiss", "", "swiss "}) {
        try {
            (void)createMode(id);
            ADD_FAILURE() << "createMode accepted '" << id << "'";
        } catch (const UnknownModeError& error) {
            EXPECT_EQ(std::string(error.what()), "Unknown mode " + id);
        }
        EXPECT_THROW(modeConfig(id), UnknownModeError);
    }
    EXPECT_THROW(modeCategory("knockout"), UnknownModeError);
    // An id that is given but unknown throws instead of answering false, so a misspelt mode does
    // not pass for a non-elimination one.
    EXPECT_THROW(isEliminationMode("knockout"), UnknownModeError);
}

}  // namespace
}  // namespace qor

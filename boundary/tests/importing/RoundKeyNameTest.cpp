/*
 * Checks roundNamingFromKey in two ways: against a fixed table of keys, and against the keys that
 * roundKey makes. The table pins down accepted and refused forms, while the second test shows that
 * export and import agree on a key. A new round name is covered only once it is added to both.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "boundary/export/RoundKey.h"
#include "boundary/importing/RoundKeyName.h"

namespace qor {
namespace {

TEST(ImportRoundKey, KeysToNames) {
    struct Case {
        std::optional<std::string> key;
        int index;
        std::optional<RoundName> name;
        std::optional<Json> params;
    };
    // A refused key loses its name along with its parameters: "FINALS-1-x" does not fall back to
    // plain Finals. In "FINALS-1-4" the 4 becomes the denominator, while "FINALS-2-4" is refused
    // because of its leading 2.
    const std::vector<Case> cases = {
        {std::nullopt, 0, std::nullopt, std::nullopt},
        {"3", 2, std::nullopt, std::nullopt},
        {"3", 0, std::nullopt, std::nullopt},  // no round name is a number
        {"FINALS-1-4", 0, RoundName::Finals, Json{{"denominator", 4}}},
        {"FINALS", 0, RoundName::Finals, std::nullopt},
        {"WINNER_BRACKET-2", 0, RoundName::WinnerBracket, Json{{"index", 2}}},
        {"LOSER_BRACKET-13", 0, RoundName::LoserBracket, Json{{"index", 13}}},
        {"DIRECT_PLAYOFFS_PLACE-3-4", 0, RoundName::DirectPlayoffsPlace, Json{{"winner", 3}, {"loser", 4}}},
        {"THIRD_PLACE", 0, RoundName::ThirdPlace, std::nullopt},
        {"BASE_ROUND", 0, RoundName::BaseRound, std::nullopt},
        {"POULE_ROUND", 0, RoundName::PouleRound, std::nullopt},
        {"BARRAGE", 1, RoundName::Barrage, std::nullopt},
        // Parameters that are no small whole numbers leave no name that could hold them.
        {"FINALS-1-x", 0, std::nullopt, std::nullopt},
        {"FINALS-1-99999999999999999999", 0, std::nullopt, std::nullopt},
        {"WINNER_BRACKET--1", 0, std::nullopt, std::nullopt},
        {"DIRECT_PLAYOFFS_PLACE-3", 0, std::nullopt, std::nullopt},
        {"DIRECT_PLAYOFFS_PLACE-3-4-5", 0, std::nullopt, std::nullopt},
        {"FINALS-2-4", 0, std::nullopt, std::nullopt},
    };
    for (const Case& each : cases) {
        const RoundNaming naming = roundNamingFromKey(each.key, each.index);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the key in
        // the message tells which row failed.
        EXPECT_EQ(naming.name, each.name) << each.key.value_or("(none)");
        EXPECT_EQ(naming.nameParams, each.params) << each.key.value_or("(none)");
    }
}

TEST(ImportRoundKey, InvertsTheExportedKey) {
    std::vector<Round> rounds(6);
    // This round has an index but no name, so its key must come back with neither name nor
    // parameters.
    rounds[0].index = 4;
    rounds[1].name = RoundName::Finals;
    rounds[1].nameParams = Json{{"denominator", 8}};
    rounds[2].name = RoundName::LoserBracket;
    rounds[2].nameParams = Json{{"index", 1}};
    rounds[3].name = RoundName::DirectPlayoffsPlace;
    rounds[3].nameParams = Json{{"winner", 5}, {"loser", 6}};
    rounds[4].name = RoundName::ThirdPlace;
    rounds[5].name = RoundName::WinnerBracket;
    for (const Round& round : rounds) {
        const RoundNaming naming = roundNamingFromKey(roundKey(round), round.index);
        EXPECT_EQ(naming.name, round.name) << roundKey(round);
        EXPECT_EQ(naming.nameParams, round.nameParams) << roundKey(round);
    }
}

}  // namespace
}  // namespace qor

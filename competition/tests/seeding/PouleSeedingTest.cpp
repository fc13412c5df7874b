/*
 * Checks the final brackets seeded from played poules: places 1 and 2 feed the principale, places
 * 3 and 4 the complementaire. The store fixture writes the poules, recalculate() turns their
 * matches into standings, and finals() seeds from those standings and renders the bracket as text.
 * The stage is created before its poules, and the standings must be computed before seeding, or
 * the seed call throws.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "competition/seeding/SeedingErrors.h"
#include "competition/tests/seeding/SeedingStore.h"

namespace qor {
namespace {

// A poules stage whose poules hold entries named after their poule and
// place: poule B has b1, b2, b3, b4, and b1 takes place 1.
class PouleStore : protected testing::SeedingStore {
protected:
    // The letter must be upper case, because its offset from 'A' picks the lower case one: 'B'
    // gives 'a' + 1 = 'b'. The size must be 3 or 4, the sizes playedPoule can play out.
    void poule(char letter, std::size_t size = 4, bool barragePlayed = true) {
        std::vector<std::string> byPlace;
        for (std::size_t place = 1; place <= size; ++place) {
            byPlace.push_back(std::string(1, static_cast<char>(letter - 'A' + 'a')) + std::to_string(place));
        }
        playedPoule(std::string(1, letter), byPlace, barragePlayed);
    }

    void poules(const std::string& letters) {
        for (const char letter : letters) poule(letter);
    }

    std::string finals(EntrySeedingMode mode) { return testing::seedText(seed(request(mode)).seed); }
};

// The poule letters double as the test name suffix, so they must be alphanumeric and differ
// between cases.
struct FinalsCase {
    std::string poules;
    std::string principale;
    std::string complementaire;
};

class PouleFinalsTest : public ::testing::TestWithParam<FinalsCase>, protected PouleStore {};

TEST_P(PouleFinalsTest, FinishedPoulesSeedTheirFinals) {
    sourceStage("poules");
    poules(GetParam().poules);
    recalculate();
    EXPECT_TRUE(service.poulesFinished({}));
    EXPECT_EQ(finals(EntrySeedingMode::PoulesPrincipale), GetParam().principale);
    EXPECT_EQ(finals(EntrySeedingMode::PoulesComplementaire), GetParam().complementaire);
}

// The cross order for two to four poules.
INSTANTIATE_TEST_SUITE_P(PouleCounts, PouleFinalsTest,
                         ::testing::Values(FinalsCase{"AB", "a1-b2, a2-b1", "a3-b4, a4-b3"},
                                           FinalsCase{"ABC", "a1, b2-c2, c1-a2, b1", "a3, b4-c4, c3-a4, b3"},
                                           FinalsCase{"ABCD", "a1-d2, b2-c1, b1-c2, a2-d1",
                                                      "a3-d4, b4-c3, b3-c4, a4-d3"}),
                         [](const ::testing::TestParamInfo<FinalsCase>& info) { return info.param.poules; });

class PouleSeedingTest : public ::testing::Test, protected PouleStore {
protected:
    void SetUp() override { sourceStage("poules"); }
};

TEST_F(PouleSeedingTest, FivePoulesKeepEntriesOfOnePouleApart) {
    poules("ABCDE");
    recalculate();
    const Seed seeded = seed(request(EntrySeedingMode::PoulesPrincipale)).seed;
    std::size_t entries = 0;
    // Ten entries in eight matches make two pairs and six byes, so the poule letters can be
    // compared only where a match has two sides.
    for (const ModeMatch& match : seeded) {
        entries += match.size();
        if (match.size() == 2) {
            EXPECT_NE(std::get<EntryId>(match[0]).str()[0], std::get<EntryId>(match[1]).str()[0])
                << testing::seedText(seeded);
        }
    }
    EXPECT_EQ(seeded.size(), 8u);
    EXPECT_EQ(entries, 10u);
    EXPECT_EQ(testing::seedText(seeded), "a1, b2-c2, e1, d1, c1, e2, d2-a2, b1");
}

TEST_F(PouleSeedingTest, APouleOfThreeHasNoFourthPlace) {
    poule('A');
    poule('B', 3);
    recalculate();
    EXPECT_TRUE(service.poulesFinished({}));
    EXPECT_EQ(finals(EntrySeedingMode::PoulesPrincipale), "a1-b2, a2-b1");
    // There is no b4, so three entries share two matches: a3 gets the bye and a4 meets b3.
    EXPECT_EQ(finals(EntrySeedingMode::PoulesComplementaire), "a3, a4-b3");
}

TEST_F(PouleSeedingTest, FinalsWaitForEveryPlace) {
    poule('A');
    poule('B', 4, false);
    // The matches are stored, but recalculate() has not run yet, so there are no standings to seed
    // from.
    EXPECT_EQ(testing::failureOf<PouleNotFinishedError>([this] { seed(request(EntrySeedingMode::PoulesPrincipale)); }),
              "Poule is not finished: no standings available");
    EXPECT_FALSE(service.poulesFinished({}));

    recalculate();
    // Without the barrage result b2 and b3 have no settled place. That blocks the seed over both
    // poules, even though poule A is complete.
    EXPECT_EQ(
        testing::failureOf<PouleNotFinishedError>([this] { seed(request(EntrySeedingMode::PoulesComplementaire)); }),
        "Poule is not finished: entry b2 has no final place");
    EXPECT_FALSE(service.poulesFinished({}));
    // With a group given, that poule is judged alone, so A can be seeded while B is still open.
    EXPECT_FALSE(service.poulesFinished({.groupId = GroupId("B")}));
    EXPECT_TRUE(service.poulesFinished({.groupId = GroupId("A")}));
    EXPECT_EQ(testing::seedText(seed(request(EntrySeedingMode::PoulesPrincipale, "A")).seed), "a1-a2");
    // A filter that matches no poule reports not finished instead of counting an empty selection
    // as done.
    EXPECT_FALSE(service.poulesFinished({.groupId = GroupId("nope")}));
    EXPECT_FALSE(service.poulesFinished({.disciplineId = DisciplineId("d2")}));
}

}  // namespace
}  // namespace qor

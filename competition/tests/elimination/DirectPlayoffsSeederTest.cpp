/*
 * Checks playoffs in which neighbours in the table meet directly and no bracket follows. A ranked
 * list or several groups become a seed, and the seed then becomes the schedule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/elimination/DirectPlayoffsSeeder.h"
#include "competition/tests/elimination/BracketText.h"

namespace qor {
namespace {

using testing::entrySide;
using testing::rankedEntries;
using testing::roundTexts;

TEST(DirectPlayoffsSeeder, PairsFirstWithSecondAndGivesTheLoneLastABye) {
    EXPECT_EQ(roundTexts({DirectPlayoffsSeeder::createMatchesFromTable(rankedEntries(6))}).front(), "1:2 3:4 5:6");
    EXPECT_EQ(roundTexts({DirectPlayoffsSeeder::createMatchesFromTable(rankedEntries(5))}).front(), "1:2 3:4 5");
    EXPECT_TRUE(DirectPlayoffsSeeder::createMatchesFromTable({}).empty());
}

// The order becomes A1, B1, A2, B2, A3 before pairing. The empty group is passed over, and A3 is
// left without an opponent.
TEST(DirectPlayoffsSeeder, GroupsAreInterleavedRankByRank) {
    const std::vector<std::vector<MatchSide>> groups{
        {entrySide("A1"), entrySide("A2"), entrySide("A3")}, {}, {entrySide("B1"), entrySide("B2")}};
    EXPECT_EQ(roundTexts({DirectPlayoffsSeeder::createSeedFromGroups(groups)}).front(), "A1:B1 A2:B2 A3");
}

// Five entries give three rounds of one entry each, the bye included.
TEST(DirectPlayoffsSeeder, EverySeedMatchIsARoundOfItsOwn) {
    const Seed seed = DirectPlayoffsSeeder::createMatchesFromTable(rankedEntries(5));
    EXPECT_EQ(roundTexts(DirectPlayoffsSeeder::createMatchesFromSeed(seed)),
              (std::vector<std::string>{"1:2", "3:4", "5"}));
}

}  // namespace
}  // namespace qor

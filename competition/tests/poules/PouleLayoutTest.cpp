/*
 * Checks how entries are dealt into poules, how a poule is seeded and how the places of several
 * poules form a finals table. Numbered entries stand for the ranking, so the expected texts can be
 * read as rank numbers. The helpers at the top turn poules and side lists into such texts and make
 * up finished poules with places such as B2. Entry or poule counts that do not fit are checked for
 * the error, or for the missing table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "competition/elimination/EliminationSeeder.h"
#include "competition/poules/PouleCount.h"
#include "competition/poules/PouleLayout.h"
#include "competition/poules/PouleShapeError.h"
#include "competition/tests/NumberedIds.h"
#include "competition/tests/elimination/BracketText.h"
#include "engine/errors/CoreErrors.h"

namespace qor {
namespace {

using testing::entrySide;
using testing::roundTexts;

// One text per poule with its entries in dealing order, so a test can compare both membership and
// order.
std::vector<std::string> texts(const std::vector<std::vector<EntryId>>& poules) {
    std::vector<std::string> result;
    for (const auto& poule : poules) {
        std::string text;
        for (const EntryId& entry : poule) text += (text.empty() ? "" : " ") + entry.str();
        result.push_back(text);
    }
    return result;
}

// Places 1 to `places` of poules "A", "B" ...: sides such as "B2".
std::vector<std::vector<MatchSide>> poulePlaces(std::size_t poules, int places) {
    std::vector<std::vector<MatchSide>> result;
    for (std::size_t poule = 0; poule < poules; ++poule) {
        std::vector<MatchSide>& sides = result.emplace_back();
        for (int place = 1; place <= places; ++place)
            sides.push_back(entrySide(PouleLayout::pouleName(poule) + std::to_string(place)));
    }
    return result;
}

std::string sidesText(const std::vector<MatchSide>& sides) {
    // The whole list is wrapped as one match with many sides, so the bracket text helper joins it
    // with colons, as in A1:B1:A2:B2.
    return roundTexts({ModeRound{ModeMatch(sides.begin(), sides.end())}}).front();
}

TEST(PouleLayout, SnakeDealsPotsForwardsAndBackwards) {
    // Seven entries make two poules. Ranks 1 and 2 go to A and B, 3 and 4 to B and A, 5 and 6 to A
    // and B again, and 7 to B. An eighth would go to A, which is why A is the short one here.
    EXPECT_EQ(texts(PouleLayout::snakeDistribution(testing::numberedIds(7))),
              (std::vector<std::string>{"1 4 5", "2 3 6 7"}));
    EXPECT_EQ(texts(PouleLayout::snakeDistribution(testing::numberedIds(8))),
              (std::vector<std::string>{"1 4 5 8", "2 3 6 7"}));
}

TEST(PouleLayout, MissingPlacesFallToTheFirstPoules) {
    // Ten entries need three poules with 12 places. The two missing places fall to the first two
    // poules, hence 3, 3, 4. Thirteen need four poules, and three of the 16 places stay empty.
    const std::vector<std::pair<std::size_t, std::vector<int>>> cases{
        {3, {3}}, {4, {4}}, {9, {3, 3, 3}}, {10, {3, 3, 4}}, {13, {3, 3, 3, 4}}, {15, {3, 4, 4, 4}},
    };
    for (const auto& [count, sizes] : cases) EXPECT_EQ(PouleLayout::calculatePouleSizes(count), sizes) << count;
}

// Every count that forms poules is dealt into ceil(n / 4) poules of 3 or 4,
// each entry exactly once; every other count is refused with its count.
TEST(PouleLayout, EveryValidCountIsDealtCompletelyAndNoOtherIs) {
    // Starts at 0 so that the empty list and counts too small for one poule are covered by the
    // refusal branch.
    for (std::size_t count = 0; count <= 41; ++count) {
        if (!isValidPouleCount(static_cast<std::int64_t>(count))) {
            try {
                (void)PouleLayout::snakeDistribution(testing::numberedIds(count));
                ADD_FAILURE() << count << " entries were dealt";
            } catch (const InvalidPoulesEntryCountError& error) {
                EXPECT_EQ(error.details(), (Json{{"count", count}}));
            }
            continue;
        }
        const auto poules = PouleLayout::snakeDistribution(testing::numberedIds(count));
        // Adding 3 before the division rounds up: 9 entries give 12 / 4 = 3 poules, 8 give 11 / 4
        // = 2.
        EXPECT_EQ(poules.size(), (count + 3) / 4) << count;
        std::vector<EntryId> dealt;
        for (const auto& poule : poules) {
            EXPECT_TRUE(poule.size() == 3 || poule.size() == 4) << count;
            dealt.insert(dealt.end(), poule.begin(), poule.end());
        }
        // Both lists are sorted the same way before comparing, because ids need not sort in
        // numeric order. Equality then rules out a lost entry as well as one dealt twice.
        std::sort(dealt.begin(), dealt.end());
        std::vector<EntryId> expected = testing::numberedIds(count);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(dealt, expected) << count;
    }
}

TEST(PouleLayout, PoulesAreNamedByLetter) {
    EXPECT_EQ(PouleLayout::pouleName(0), "A");
    EXPECT_EQ(PouleLayout::pouleName(3), "D");
    EXPECT_EQ(PouleLayout::pouleName(25), "Z");
}

TEST(PouleLayout, PouleSeedIsStandardSeeding) {
    EXPECT_EQ(roundTexts({PouleLayout::createPouleSeed(testing::numberedIds(4))}),
              (std::vector<std::string>{"1:4 3:2"}));
    // With three entries the top rank is alone in the first match, and 3 plays 2 just as in a
    // poule of four.
    EXPECT_EQ(roundTexts({PouleLayout::createPouleSeed(testing::numberedIds(3))}), (std::vector<std::string>{"1 3:2"}));
    // The nearest sizes outside the accepted 3 and 4.
    for (const std::size_t count : {2u, 5u}) {
        try {
            (void)PouleLayout::createPouleSeed(testing::numberedIds(count));
            ADD_FAILURE() << count << " entries were seeded";
        } catch (const PouleShapeError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Invalid poule size: expected 3 or 4 entries, got " + std::to_string(count));
        }
    }
}

TEST(PouleLayout, FinalsFollowTheCrossOrderAndStandardSeeding) {
    struct Case {
        std::size_t poules;
        PouleFinals finals;
        const char* order;
        const char* firstRound;
    };
    // Principale takes places 1 and 2 of each poule, Complementaire places 3 and 4. The order is a
    // ranking that standard seeding then pairs from both ends: with two poules, first A1 meets
    // last B2 and third A2 meets second B1. With three poules there are six sides, so the top two,
    // A1 and B1, get byes. In none of these first rounds do two sides of the same poule meet.
    const std::vector<Case> cases{
        {2, PouleFinals::Principale, "A1:B1:A2:B2", "A1:B2 A2:B1"},
        {2, PouleFinals::Complementaire, "A3:B3:A4:B4", "A3:B4 A4:B3"},
        {3, PouleFinals::Principale, "A1:B1:C1:C2:B2:A2", "A1 B2:C2 C1:A2 B1"},
        {4, PouleFinals::Principale, "A1:D1:B1:C1:B2:C2:A2:D2", "A1:D2 B2:C1 B1:C2 A2:D1"},
        {4, PouleFinals::Complementaire, "A3:D3:B3:C3:B4:C4:A4:D4", "A3:D4 B4:C3 B3:C4 A4:D3"},
    };
    for (const Case& each : cases) {
        const auto order = PouleLayout::createFinalsOrder(poulePlaces(each.poules, 4), each.finals);
        // Asserted because the order is dereferenced below, and an unsupported poule count yields
        // an empty optional.
        ASSERT_TRUE(order.has_value()) << each.poules;
        EXPECT_EQ(sidesText(*order), each.order);
        EXPECT_EQ(roundTexts({EliminationSeeder::createFromTable(*order)}).front(), each.firstRound);
    }
}

TEST(PouleLayout, FinalsLeaveOutPlacesAPouleOfThreeDoesNotHave) {
    std::vector<std::vector<MatchSide>> places = poulePlaces(2, 4);
    // Takes A4 away, as in a poule of three. The remaining places close up and keep their order,
    // without a gap in the table.
    places[0].pop_back();
    const auto order = PouleLayout::createFinalsOrder(places, PouleFinals::Complementaire);
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(sidesText(*order), "A3:B3:B4");
}

TEST(PouleLayout, OtherPouleCountsHaveNoFinalsTable) {
    // Counts on either side of the supported 2, 3 and 4, including none at all.
    for (const std::size_t poules : {0u, 1u, 5u, 8u})
        EXPECT_FALSE(PouleLayout::createFinalsOrder(poulePlaces(poules, 4), PouleFinals::Principale)) << poules;
}

}  // namespace
}  // namespace qor

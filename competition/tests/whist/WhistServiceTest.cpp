/*
 * Checks the schedule arithmetic against written-out results: the rotation of the player list, the
 * full schedules of small counts, both kinds of table read over a list in mixed order, and the
 * failure for counts without a table. Schedules are compared as texts with one string a round,
 * where "+" joins partners and ":" separates opponents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/tests/NumberedIds.h"
#include "competition/tests/elimination/BracketText.h"
#include "competition/whist/WhistErrors.h"
#include "competition/whist/WhistService.h"

namespace qor {
namespace {

using testing::roundTexts;

std::vector<EntryId> players(std::size_t count) {
    return testing::numberedIds(count, "p", 0);
}

std::string listText(const std::vector<EntryId>& ids) {
    std::string text;
    for (const EntryId& id : ids) text += (text.empty() ? "" : " ") + id.str();
    return text;
}

TEST(WhistService, RotationKeepsTheFirstOfAnEvenCountAndTurnsAllOfAnOddOne) {
    struct Case {
        std::size_t count;
        std::size_t steps;
        const char* expected;
    };
    // A full turn takes one step less than the count when it is even and the whole count when it
    // is odd: four players are back after 3 steps, five after 5. Nine steps for eight players are
    // 9 mod 7 = 2, so p1 and p2 move to the end behind p7.
    const std::vector<Case> cases{
        {4, 0, "p0 p1 p2 p3"},
        {4, 1, "p0 p2 p3 p1"},
        {4, 2, "p0 p3 p1 p2"},
        {4, 3, "p0 p1 p2 p3"},
        {5, 1, "p1 p2 p3 p4 p0"},
        {5, 4, "p4 p0 p1 p2 p3"},
        {5, 5, "p0 p1 p2 p3 p4"},
        {8, 9, "p0 p3 p4 p5 p6 p7 p1 p2"},
        {1, 3, "p0"},
        {0, 2, ""},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(listText(WhistService::roundRobin(players(each.count), each.steps)), each.expected)
            << each.count << " players, " << each.steps << " steps";
    }
}

TEST(WhistService, SchedulesOfTheSmallCounts) {
    // The table for four is 0 1 2 3. One step turns the list to p0 p2 p3 p1, and reading it at the
    // same places gives the second round p0+p2:p3+p1.
    EXPECT_EQ(roundTexts(WhistService::calculateWhist(players(4))),
              (std::vector<std::string>{"p0+p1:p2+p3", "p0+p2:p3+p1", "p0+p3:p1+p2"}));
    // Odd counts: one match a round, the player left out of the table's round rests.
    EXPECT_EQ(roundTexts(WhistService::calculateWhist(players(5))),
              (std::vector<std::string>{"p2+p3:p4+p1", "p3+p4:p0+p2", "p4+p0:p1+p3", "p0+p1:p2+p4", "p1+p2:p3+p0"}));
    // p0 stays in front at every rotation and the table names place 0 last, so p0 closes every
    // round while the other seven move up by one.
    EXPECT_EQ(roundTexts(WhistService::calculateWhist(players(8))), (std::vector<std::string>{
                                                                        "p2+p3:p4+p6 p5+p1:p7+p0",
                                                                        "p3+p4:p5+p7 p6+p2:p1+p0",
                                                                        "p4+p5:p6+p1 p7+p3:p2+p0",
                                                                        "p5+p6:p7+p2 p1+p4:p3+p0",
                                                                        "p6+p7:p1+p3 p2+p5:p4+p0",
                                                                        "p7+p1:p2+p4 p3+p6:p5+p0",
                                                                        "p1+p2:p3+p5 p4+p7:p6+p0",
                                                                    }));
    // Nine players are read from the table as they stand, two matches a round.
    EXPECT_EQ(roundTexts(WhistService::calculateWhist(players(9))), (std::vector<std::string>{
                                                                        "p1+p2:p3+p6 p4+p8:p5+p7",
                                                                        "p2+p0:p4+p7 p5+p6:p3+p8",
                                                                        "p0+p1:p5+p8 p3+p7:p4+p6",
                                                                        "p4+p5:p6+p0 p7+p2:p8+p1",
                                                                        "p5+p3:p7+p1 p8+p0:p6+p2",
                                                                        "p3+p4:p8+p2 p6+p1:p7+p0",
                                                                        "p7+p8:p0+p3 p1+p5:p2+p4",
                                                                        "p8+p6:p1+p4 p2+p3:p0+p5",
                                                                        "p6+p7:p2+p5 p0+p4:p1+p3",
                                                                    }));
}

TEST(WhistService, TablesAreReadAtThePlayersTheyAreGiven) {
    const std::vector<EntryId> named{EntryId("d"), EntryId("a"), EntryId("c"), EntryId("b")};
    // The table 3 2 1 0 reads the list d a c b from the back: b+c:a+d. After one step the list is
    // d c b a, which gives a+b:c+d.
    EXPECT_EQ(roundTexts(WhistService::calculateCyclical(named, {3, 2, 1, 0})),
              (std::vector<std::string>{"b+c:a+d", "a+b:c+d", "c+a:b+d"}));
    // Twelve places are four for each of the three rounds, read from a list that does not turn.
    EXPECT_EQ(roundTexts(WhistService::calculateDirect(named, {0, 1, 2, 3, 0, 2, 1, 3, 0, 3, 1, 2})),
              (std::vector<std::string>{"d+a:c+b", "d+c:a+b", "d+b:a+c"}));
}

TEST(WhistService, CountsWithoutATableFailWhenDrawn) {
    // 100 and 105 leave a remainder of 0 or 1 when divided by four, as the stored counts do, and
    // still fail because no table is stored for them.
    for (const std::size_t count : {0u, 1u, 2u, 3u, 6u, 10u, 11u, 100u, 102u, 105u}) {
        try {
            (void)WhistService::calculateWhist(players(count));
            ADD_FAILURE() << count << " players were drawn";
        } catch (const NoWhistScheduleError& error) {
            EXPECT_EQ(std::string(error.what()), "no Whist schedule found") << count;
        }
    }
}

}  // namespace
}  // namespace qor

/*
 * Tests how TournamentReader filters standings, measures groups, limits the number of elimination
 * trees and lists courts. The fixture checks seven entries in to one stage: four in g0, two in g1
 * and p7 without a group. It then deactivates p2 in the discipline, which several results depend
 * on. Standings rows, courts and matches are added by the tests that need them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reader/TournamentReader.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"

namespace qor {
namespace {

using testing::idTexts;
using Texts = std::vector<std::string>;

Texts rowEntries(const std::vector<StandingsRow>& rows) {
    Texts ids;
    for (const auto& row : rows) ids.push_back(row.entryId.str());
    return ids;
}

// Stage s1 of d1 with groups g0 and g1; p2 is deactivated in d1.
class ReaderStandingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        build.tournament().discipline("d1").stage("s1", {"d1"}, StageState::Running);
        build.group("g0", "s1", GroupState::Running).group("g1", "s1", GroupState::Running);
        for (int n = 1; n <= 7; ++n) build.entry(testing::playerEntry("p" + std::to_string(n)));
        for (const auto& id : {"p1", "p2", "p3", "p4"}) build.checkIn(id, "d1", "s1", "g0");
        for (const auto& id : {"p5", "p6"}) build.checkIn(id, "d1", "s1", "g1");
        // p2 is deactivated through its discipline and not on a standings row; the tests below
        // tell the two apart.
        build.checkIn("p7", "d1", "s1").deactivate("p2", "d1");
    }

    const TournamentId t1{"t1"};
    TournamentDatabase db{t1, true};
    testing::TournamentBuilder build{db};
    TournamentReader reader{db};
};

TEST_F(ReaderStandingsTest, GroupStandingsWithEachOption) {
    build.standingsRow("g0", "p1").standingsRow("g0", "p2").standingsRow("g0", "p3", {{"paused", true}});
    struct Case {
        StandingsOptions options;
        Texts expected;
    };
    // By default paused rows are in and deactivated entries out. p2 drops out through its
    // discipline although its row sets no flag, p3 through the paused flag of its row.
    const std::vector<Case> cases{
        {{}, {"p1", "p3"}},
        {{.includeDeactivated = true}, {"p1", "p2", "p3"}},
        {{.includePaused = false}, {"p1"}},
        {{.includeDeactivated = true, .includePaused = false}, {"p1", "p2"}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(rowEntries(reader.standingsByGroup(GroupId("g0"), each.options)), each.expected)
            << each.options.includeDeactivated << each.options.includePaused;
    }
}

TEST_F(ReaderStandingsTest, StageStandingsComePerGroupInGroupOrder) {
    // g1 gets its rows first, yet g0 still comes first in the results.
    build.standingsRow("g1", "p5").standingsRow("g1", "p6", {{"deactivated", true}});
    build.standingsRow("g0", "p1").standingsRow("g0", "p2");

    const auto grouped = reader.standingsByStageGrouped(StageId("s1"));
    // A wrong size ends the test here, before the elements are accessed.
    ASSERT_EQ(grouped.size(), 2u);
    EXPECT_EQ(grouped[0].groupId.str(), "g0");
    // The grouped form goes by the flag on the row: p2 stays, as its row has none, and p6 is left
    // out below.
    EXPECT_EQ(rowEntries(grouped[0].rows), (Texts{"p1", "p2"}));
    EXPECT_EQ(grouped[1].groupId.str(), "g1");
    EXPECT_EQ(rowEntries(grouped[1].rows), (Texts{"p5"}));

    const auto onlyG1 = reader.standingsByStageGrouped(StageId("s1"), {.groupId = GroupId("g1")});
    ASSERT_EQ(onlyG1.size(), 1u);
    EXPECT_EQ(onlyG1[0].groupId.str(), "g1");
    EXPECT_TRUE(reader.standingsByStageGrouped(StageId("s1"), {.disciplineId = DisciplineId("d9")}).empty());

    const auto tables = reader.standingsByStage(StageId("s1"));
    ASSERT_EQ(tables.size(), 2u);
    // The plain form goes by deactivation in the discipline instead, so p2 is left out and p6
    // stays despite the flag on its row.
    EXPECT_EQ(rowEntries(tables[0]), (Texts{"p1"}));
    EXPECT_EQ(rowEntries(tables[1]), (Texts{"p5", "p6"}));
}

TEST_F(ReaderStandingsTest, LargestGroupCountsActiveEntriesOnly) {
    // g0 has four entries, which less the deactivated p2 makes 3; g1 has 2.
    EXPECT_EQ(reader.maxNumberOfEntriesInGroup(DisciplineId("d1")), 3u);
    EXPECT_EQ(reader.maxNumberOfEntriesInGroup(DisciplineId("d9")), 0u);
}

TEST_F(ReaderStandingsTest, EliminationTreesNeedThreeEntriesEach) {
    struct Case {
        int entries;
        int wanted;
        int expected;
    };
    // The result is the wanted number, capped at a third of the entries rounded down, and at least
    // 1: 7 entries allow 2 of 4 trees, while 2 entries allow 0 and still give 1.
    const std::vector<Case> cases{{7, 4, 2}, {2, 4, 1}, {12, 3, 3}, {12, 5, 4}, {9, 0, 1}};
    for (const auto& each : cases) {
        // Each case needs its own database, because the fixture's seven entries are already in d1
        // and would be counted too.
        TournamentDatabase fresh{t1, false};
        testing::TournamentBuilder fill{fresh};
        fill.tournament().discipline("d1").stage("s1", {"d1"});
        for (int n = 0; n < each.entries; ++n) {
            fill.entry(testing::playerEntry("e" + std::to_string(n))).checkIn("e" + std::to_string(n), "d1", "s1");
        }
        EXPECT_EQ(TournamentReader(fresh).maxNumEliminationTrees(DisciplineId("d1"), each.wanted), each.expected)
            << each.entries << " entries, " << each.wanted << " wanted";
    }
}

// c1 is in use, c2 is not but holds a match, c3 is not in use, c4 has no assignment.
TEST_F(ReaderStandingsTest, CourtIdsLeaveOutCourtsNotInUse) {
    build.round("r1", "g0", 0).match("m1", "r1", {EntryId("p1"), EntryId("p3")}, MatchState::Planned);
    build.court("c1").court("c2").court("c3").court("c4");
    build.courtAssignment("c1", true, {"g0"}).courtAssignment("c2", false, {}).courtAssignment("c3", false, {});
    // The match on c2 is what keeps this court in the default list; c3 has the same assignment
    // without a match and drops out.
    build.activeMatch("c2", "m1", false);
    EXPECT_EQ(idTexts(reader.courtIdsByTournament(t1)), (Texts{"c1", "c2"}));
    EXPECT_EQ(idTexts(reader.courtIdsByTournament(t1, true)), (Texts{"c1", "c2", "c3", "c4"}));
    const auto assignments = reader.courtAssignmentsByTournament(t1);
    // c4 is listed as a court above but has no assignment to return here.
    EXPECT_EQ(assignments.size(), 3u);
    EXPECT_TRUE(assignments.at(CourtId("c1")).active);
}

}  // namespace
}  // namespace qor

/*
 * Checks the read side of entry assignments: which entries or assignment records each query
 * returns, in which order, and whether repeats are kept. All tests read the same eight assignments
 * made in the fixture, and two of them first deactivate or pause entries. Some queries sort by
 * check-in order and others follow the order of making, and the data is arranged so that the two
 * give different results. Queries also differ in whether they count a player as taking part
 * through a team.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/DocumentStore.h"
#include "engine/store/repositories/EntryRepository.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/LoggerFactoryScope.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::idTexts;
using testing::playerEntry;
using testing::recordIdTexts;
using testing::teamEntry;

using Texts = std::vector<std::string>;

// Two disciplines: d1 played in stages s1 (groups g1, g2) then s2; stage sx is
// shared by d1 and d2. Orders are given so that check-in order differs from
// the order of making.
class EntryAssignmentQueriesTest : public ::testing::Test {
protected:
    // Sorted by order, d1 reads p1 (0), p1 (1), p2 (2), n3 (3), p1 (7), and d2 reads p1_p2 (5), p1
    // (6), tn (8). The expected lists below follow from these numbers, so changing one order can
    // alter several tests.
    void SetUp() override {
        entries.addAll({playerEntry("p1"), playerEntry("p2"), testing::playerNameEntry("n3"),
                        teamEntry("p1_p2", {EntryId("p1"), EntryId("p2")}), testing::teamNameEntry("tn")});
        assign("p2", "d1", "s1", 2, "g1");
        assign("p1", "d1", "s1", 1, "g1");
        assign("n3", "d1", "s1", 3, "g2");
        assign("p1", "d1", "s2", 0);
        assign("p1", "d1", "sx", 7);
        assign("p1", "d2", "sx", 6);
        assign("p1_p2", "d2", "sx", 5);
        assign("tn", "d2", "s3", 8);
    }

    void assign(const std::string& entry, const std::string& discipline, const std::string& stage, int order,
                const std::string& group = "") {
        // An empty group text becomes no group at all, which is what the queries for entries
        // without a group look for.
        entries.assign(EntryId(entry), t, DisciplineId(discipline), StageId(stage), order,
                       group.empty() ? std::nullopt : std::optional<GroupId>(GroupId(group)));
    }

    // The log scope takes the clock and the repository takes the store, so both must be declared
    // ahead of their users.
    testing::FakeScheduler clock;
    testing::LoggerFactoryScope logs{clock};
    store::DocumentStore store{"t1.db"};
    EntryRepository entries{store, true};
    const TournamentId t{"t1"};
    const DisciplineId d1{"d1"};
    const DisciplineId d2{"d2"};
};

TEST_F(EntryAssignmentQueriesTest, DisciplineIdsAreDistinctWhileStageIdsAreNot) {
    EXPECT_EQ(idTexts(entries.findIdsByDiscipline(d1)), (Texts{"p1", "p2", "n3"}));
    EXPECT_EQ(idTexts(entries.findIdsByDisciplines({d1, d2})), (Texts{"p1", "p2", "n3", "p1_p2", "tn"}));
    // p1 plays the shared stage once for each discipline, with orders 6 and 7, and is therefore
    // listed twice after p1_p2 with order 5.
    EXPECT_EQ(idTexts(entries.findIdsByStage(StageId("sx"))), (Texts{"p1_p2", "p1", "p1"}));
    EXPECT_EQ(idTexts(entries.findIdsByDisciplineAndStage(d1, StageId("s1"))), (Texts{"p1", "p2", "n3"}));
}

TEST_F(EntryAssignmentQueriesTest, DeactivatedAssignmentsAreLeftOutUnlessAsked) {
    entries.deactivate(EntryId("p2"), d1);
    entries.deactivate(EntryId("p1_p2"), d2);
    EXPECT_EQ(idTexts(entries.findIdsByDiscipline(d1)), (Texts{"p1", "n3"}));
    // The flag set to true brings deactivated assignments back at their usual place in the order.
    EXPECT_EQ(idTexts(entries.findIdsByDiscipline(d1, true)), (Texts{"p1", "p2", "n3"}));
    EXPECT_EQ(idTexts(entries.findIdsByStage(StageId("sx"))), (Texts{"p1", "p1"}));
    EXPECT_EQ(idTexts(entries.findIdsByDisciplines({d1, d2})), (Texts{"p1", "n3", "tn"}));
    EXPECT_EQ(recordIdTexts(entries.findAssignmentsByDiscipline(d2)), (Texts{"p1-d2-sx", "tn-d2-s3"}));
    // All eight assignments of the fixture are returned, the two deactivated ones included.
    EXPECT_EQ(recordIdTexts(entries.findAssignmentsByDisciplines({d1, d2}, true)).size(), 8u);
    EXPECT_EQ(recordIdTexts(entries.findAssignmentsDisciplineAndStage(d1, StageId("s1"))),
              (Texts{"p1-d1-s1", "n3-d1-s1"}));
    // Groups list everyone.
    EXPECT_EQ(idTexts(entries.findIdsByGroup(GroupId("g1"))), (Texts{"p1", "p2"}));
    // This query returns only what the others leave out, across both disciplines, p2 with order 2
    // before p1_p2 with order 5.
    EXPECT_EQ(idTexts(entries.findDeactivatedEntryIdsByDiscipline({d1, d2})), (Texts{"p2", "p1_p2"}));
}

TEST_F(EntryAssignmentQueriesTest, GroupsOfADiscipline) {
    // One assignment without a group is enough: p1 has g1 in stage s1 but none in s2 and sx, and
    // is still listed only once.
    EXPECT_EQ(idTexts(entries.findIdsWithoutGroup({d1})), (Texts{"p1"}));
    EXPECT_EQ(idTexts(entries.findIdsWithoutGroup({d2})), (Texts{"p1_p2", "p1", "tn"}));
    EXPECT_FALSE(entries.allGroupsEmpty(d1));
    // None of the d2 assignments has a group, so its groups count as empty even though entries are
    // assigned.
    EXPECT_TRUE(entries.allGroupsEmpty(d2));
    EXPECT_EQ(recordIdTexts(entries.findAssignmentsByGroup(GroupId("g1"))), (Texts{"p1-d1-s1", "p2-d1-s1"}));
    EXPECT_EQ(idTexts(entries.findGroupIdsByEntryId(EntryId("p1"))), (Texts{"g1"}));
    // Stage sx appears once although p1 has two assignments there. The list does not follow
    // check-in order, which would put s2 (0) before s1 (1).
    EXPECT_EQ(idTexts(entries.findStageIdsByEntryId(EntryId("p1"))), (Texts{"s1", "s2", "sx"}));

    entries.pause(EntryId("p2"));
    EXPECT_EQ(idTexts(entries.findPausedIdsByGroup(GroupId("g1"))), (Texts{"p2"}));
}

TEST_F(EntryAssignmentQueriesTest, MembersOfTeamsAreFoundThroughPlayerIds) {
    // p2 has no assignment of its own in d2; the second record is that of the team it belongs to.
    EXPECT_EQ(recordIdTexts(entries.getAssignmentsByPlayerId(t, EntryId("p2"))), (Texts{"p2-d1-s1", "p1_p2-d2-sx"}));
    // Asking for a team gives the team's own assignment and not those its members hold as single
    // players. The result does not follow the order of the ids given.
    EXPECT_EQ(recordIdTexts(entries.allAssignmentsByEntryIds(t, {EntryId("p1_p2"), EntryId("n3")})),
              (Texts{"n3-d1-s1", "p1_p2-d2-sx"}));
    EXPECT_EQ(recordIdTexts(entries.allAssignmentsByEntryIds(t, {EntryId("p2")})), (Texts{"p2-d1-s1", "p1_p2-d2-sx"}));
    // The lookup falls to the team's record, since p2 itself is assigned only in s1.
    const auto inSx = entries.getAssignmentByEntryAndStageId(EntryId("p2"), StageId("sx"));
    ASSERT_TRUE(inSx.has_value());
    EXPECT_EQ(inSx->id, "p1_p2-d2-sx");
    EXPECT_EQ(entries.getAssignmentByEntryAndStageId(EntryId("p2"), StageId("s2")), std::nullopt);

    EXPECT_TRUE(entries.hasAssignment(t, EntryId("p1")));
    // The two checks differ just here: the first looks at the entry's own assignments, the second
    // also at teams that contain the player.
    EXPECT_FALSE(entries.hasAssignment(t, EntryId("p2"), d2));
    EXPECT_TRUE(entries.hasPlayerAssignment(t, EntryId("p2"), d2));
    EXPECT_FALSE(entries.hasPlayerAssignment(TournamentId("other"), EntryId("p2")));
}

TEST_F(EntryAssignmentQueriesTest, DisciplineAssignmentsOfAPlayerKeepTheHighestOrderPerDiscipline) {
    // In d1 the orders of p1 are 1, 0 and 7, so the sx record stands for that discipline; in d2
    // the only one has order 6. The team's record is left out.
    EXPECT_EQ(recordIdTexts(entries.disciplineAssignmentsByPlayerId(t, EntryId("p1"))),
              (Texts{"p1-d1-sx", "p1-d2-sx"}));
}

TEST_F(EntryAssignmentQueriesTest, DirectLookupsAndTournamentLists) {
    EXPECT_EQ(recordIdTexts(entries.directAssignmentsByEntryId(t, EntryId("p1"))),
              (Texts{"p1-d1-s1", "p1-d1-s2", "p1-d1-sx", "p1-d2-sx"}));
    // The team p1_p2 has a lower order in d2, but a direct lookup ignores membership.
    const auto direct = entries.directAssignmentByEntryIdAndDiscipline(t, EntryId("p1"), d2);
    ASSERT_TRUE(direct.has_value());
    EXPECT_EQ(direct->id, "p1-d2-sx");
    // The first list is sorted by order, so the record with order 0 leads; the second follows the
    // order of making and starts with the first assignment of the fixture.
    EXPECT_EQ(recordIdTexts(entries.findAssignmentsByTournament(t)).front(), "p1-d1-s2");
    EXPECT_EQ(recordIdTexts(entries.findAllRelations(t)).front(), "p2-d1-s1");
    EXPECT_EQ(recordIdTexts(entries.allAssignmentsByDiscipline(d2)), (Texts{"p1-d2-sx", "p1_p2-d2-sx", "tn-d2-s3"}));
}

TEST_F(EntryAssignmentQueriesTest, CountsOfPlayersAndTeams) {
    // The team p1_p2 is not listed itself, and its members p1 and p2 are already there; tn, a team
    // known only by name, stands for itself. That makes the four checked-in players below.
    EXPECT_EQ(idTexts(entries.findPlayerIdsByTournamentId(t)), (Texts{"p2", "p1", "n3", "tn"}));
    EXPECT_EQ(entries.countCheckedInPlayers(t), 4u);
    // This counts assignments, so p1 adds three in d1; the count of players below takes p1 once
    // and gives 3.
    EXPECT_EQ(entries.countByDiscipline(d1), 5u);
    EXPECT_EQ(entries.countByDisciplineAndStage(d1, StageId("s1")), 3u);
    EXPECT_EQ(entries.countPlayersByDiscipline(d1), 3u);
    EXPECT_EQ(entries.countTeamsByDiscipline(d1), 0u);
    // Members of a team do not count as players: only p1, assigned on its own, does, while p1_p2
    // and tn are the two teams.
    EXPECT_EQ(entries.countPlayersByDiscipline(d2), 1u);
    EXPECT_EQ(entries.countTeamsByDiscipline(d2), 2u);
}

}  // namespace
}  // namespace qor

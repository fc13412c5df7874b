/*
 * Tests the repository that keeps courts and their assignments to tournaments, disciplines and
 * groups. Every test starts with three courts and one assignment for each, changes or queries them
 * through the repository and compares ids in order. Changes to courts and to assignments are
 * announced through the same channel, as court ids, so the collected list shows which courts were
 * touched and how often.
 */
#include <gtest/gtest.h>

#include "engine/records/RecordIds.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/repositories/CourtRepository.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::Announcements;
using testing::idTexts;
using testing::notFoundText;
using testing::recordIdTexts;
using Texts = std::vector<std::string>;

Court court(const std::string& id, int number) {
    return Court{.id = CourtId(id), .number = number, .name = std::to_string(number)};
}

// The id is derived from court and tournament, so two assignments built for the same court have
// the same id, and saving the second one lands on the first.
CourtAssignment assignment(const std::string& courtId, bool active, std::vector<std::string> disciplineIds,
                           std::vector<std::string> groupIds) {
    CourtAssignment assignment;
    assignment.courtId = CourtId(courtId);
    assignment.tournamentId = TournamentId("t1");
    assignment.id = courtAssignmentId(assignment.courtId, assignment.tournamentId);
    assignment.active = active;
    for (const auto& id : disciplineIds) assignment.disciplineIds.emplace_back(id);
    for (const auto& id : groupIds) assignment.groupIds.emplace_back(id);
    return assignment;
}

Texts courtsOf(const std::vector<CourtAssignment>& assignments) {
    Texts ids;
    for (const auto& each : assignments) ids.push_back(each.courtId.str());
    return ids;
}

// Courts 1 to 3 inserted out of number order; c1 and c3 are in use.
class CourtRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The insertion order c3, c1, c2 differs from the number order, so a test can tell which
        // of the two a method follows.
        courts.addAll({court("c3", 3), court("c1", 1), court("c2", 2)});
        courts.saveAllAssignments({assignment("c1", true, {"d1", "d2"}, {"g1", "g2"}),
                                   assignment("c2", false, {"d1"}, {"g1"}), assignment("c3", true, {"d2"}, {})});
        // Drops the announcements of the setup itself.
        announced.clear();
    }

    // Gives the assignments in the order saved, so index 0 is c1 and index 1 is c2.
    std::vector<CourtAssignment> assignments() const { return courts.findAllAssignments(TournamentId("t1")); }

    // Each member is built from the one before it, so the order must stay.
    store::DocumentStore store{"t1.db"};
    CourtRepository courts{store, true};
    Announcements<CourtId> announced{courts.changes};
};

TEST_F(CourtRepositoryTest, ListsCourtsByNumberAndTheActiveOnes) {
    EXPECT_EQ(recordIdTexts(courts.findAll()), (Texts{"c1", "c2", "c3"}));
    // The flag decides whether inactive assignments count: true includes c2, false leaves it out.
    EXPECT_EQ(idTexts(courts.findIdsByTournamentId(TournamentId("t1"), true)), (Texts{"c1", "c2", "c3"}));
    EXPECT_EQ(idTexts(courts.findIdsByTournamentId(TournamentId("t1"), false)), (Texts{"c1", "c3"}));
    EXPECT_TRUE(courts.findIdsByTournamentId(TournamentId("t9"), false).empty());
    EXPECT_EQ(courts.findById(CourtId("c2"))->number, 2);
    // Ids without a court, such as c9, are skipped without an error.
    EXPECT_EQ(recordIdTexts(courts.findByIds({CourtId("c2"), CourtId("c9")})), (Texts{"c2"}));
}

TEST_F(CourtRepositoryTest, FindsAssignmentsByDisciplineGroupAndCourt) {
    EXPECT_EQ(courtsOf(courts.findAssignmentsByDisciplineIds({DisciplineId("d2")})), (Texts{"c1", "c3"}));
    // One matching discipline is enough, and the unknown d9 does no harm. c2 is found although its
    // assignment is inactive.
    EXPECT_EQ(courtsOf(courts.findAssignmentsByDisciplineIds({DisciplineId("d9"), DisciplineId("d1")})),
              (Texts{"c1", "c2"}));
    EXPECT_EQ(courtsOf(courts.findAssignmentsByGroupId(GroupId("g2"))), (Texts{"c1"}));
    EXPECT_TRUE(courts.getAssignmentByCourtId(TournamentId("t1"), CourtId("c2")));
    EXPECT_FALSE(courts.getAssignmentByCourtId(TournamentId("t9"), CourtId("c2")));
}

// c2 is saved over the existing court and assignment, so there are four courts but still three
// assignments. It is announced twice, once for the court and once for its assignment, with c4 in
// between.
TEST_F(CourtRepositoryTest, SavingMergesOverTheSameIdAndAnnouncesTheCourt) {
    courts.saveAll({Court{.id = CourtId("c2"), .number = 2, .name = "Center"}, court("c4", 4)});
    courts.saveAllAssignments({assignment("c2", true, {"d1"}, {"g1"})});

    EXPECT_EQ(courts.findById(CourtId("c2"))->name, "Center");
    EXPECT_EQ(courts.findAll().size(), 4u);
    EXPECT_EQ(assignments().size(), 3u);
    EXPECT_EQ(idTexts(courts.findIdsByTournamentId(TournamentId("t1"), false)), (Texts{"c1", "c2", "c3"}));
    EXPECT_EQ(idTexts(announced.values()), (Texts{"c2", "c4", "c2"}));
}

TEST_F(CourtRepositoryTest, DroppingAnIdFromAssignmentsAnnouncesOnlyTheCourtsThatHeldIt) {
    // c1 and c2 hold g1, and c3 has no groups, so c3 is not announced. c1 keeps g2, while c2 is
    // left with an empty list but keeps its assignment.
    courts.removeGroupIdFromAssignments(GroupId("g1"));
    EXPECT_EQ(idTexts(announced.values()), (Texts{"c1", "c2"}));
    EXPECT_EQ(idTexts(assignments()[0].groupIds), (Texts{"g2"}));
    EXPECT_TRUE(assignments()[1].groupIds.empty());
    EXPECT_TRUE(courts.findAssignmentsByGroupId(GroupId("g1")).empty());

    announced.clear();
    // Now c1 and c3 are affected, because c2 holds d1 alone.
    courts.removeDisciplineIdFromAssignments(DisciplineId("d2"));
    EXPECT_EQ(idTexts(announced.values()), (Texts{"c1", "c3"}));
    EXPECT_EQ(idTexts(assignments()[0].disciplineIds), (Texts{"d1"}));
    EXPECT_TRUE(courts.findAssignmentsByDisciplineIds({DisciplineId("d2")}).empty());
}

TEST_F(CourtRepositoryTest, RemovingACourtTakesItsAssignmentWithIt) {
    // The court and its assignment both go, yet c1 is announced once. The unknown c9 is passed
    // over.
    courts.removeById({CourtId("c1"), CourtId("c9")});
    EXPECT_EQ(recordIdTexts(courts.findAll()), (Texts{"c2", "c3"}));
    EXPECT_FALSE(courts.getAssignmentByCourtId(TournamentId("t1"), CourtId("c1")));
    EXPECT_EQ(idTexts(announced.values()), (Texts{"c1"}));
}

TEST_F(CourtRepositoryTest, UpdateFailsOnAnUnknownCourtBeforeChangingAny) {
    EXPECT_EQ(notFoundText([&] {
                  // c1 stands before the unknown c9 in the list and still keeps its name 1, so the
                  // ids must be checked before the first write.
                  courts.update({Court{.id = CourtId("c1"), .number = 1, .name = "One"}, court("c9", 9)});
              }),
              "Court with id c9 not found");
    EXPECT_EQ(courts.findById(CourtId("c1"))->name, "1");
    EXPECT_TRUE(announced.values().empty());

    const auto updated = courts.update({Court{.id = CourtId("c1"), .number = 1, .name = "One"}});
    EXPECT_EQ(updated.front().name, "One");
    EXPECT_EQ(idTexts(announced.values()), (Texts{"c1"}));
}

TEST_F(CourtRepositoryTest, AnnounceAllGivesEveryCourtAndAssignment) {
    courts.announceAll();
    // The courts come first, in insertion order c3, c1, c2, followed by the courts of the
    // assignments c1, c2, c3.
    EXPECT_EQ(idTexts(announced.values()), (Texts{"c3", "c1", "c2", "c1", "c2", "c3"}));
}

}  // namespace
}  // namespace qor

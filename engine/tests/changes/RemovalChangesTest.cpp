/*
 * Checks how far each removal reaches: what goes along with a group, a discipline, a match or a
 * court, and what has to stay. The sample holds two disciplines, with g1 in stage s1 of d1 and g3
 * in stage s2 of d2, so each test can remove from one side and verify that the other is untouched.
 * Matches m1, m2 and m4 are on courts c1, c2 and c3, and m3 is on none. Taking a match off its
 * court, reopening it and deleting it are separate effects, and the tests tell them apart by
 * reading active matches and matches separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/changes/ChangeBuilders.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/tests/changes/ChangeTestRecords.h"

namespace qor {
namespace {

using testing::idTexts;
using testing::kTournament;
using testing::recordIdTexts;
using testing::SampleDatabase;

// Lists the courts that still have a match on them, in the order the repository returns them.
std::vector<std::string> courtsWithActiveMatches(const TournamentDatabase& database) {
    std::vector<std::string> courts;
    for (const ActiveMatch& activeMatch : database.activeMatches.findAll(kTournament))
        courts.push_back(activeMatch.courtId.str());
    return courts;
}

CourtAssignment courtAssignment(const TournamentDatabase& database, const std::string& courtId) {
    return *database.courts.getAssignmentByCourtId(kTournament, CourtId(courtId));
}

MatchState matchState(const TournamentDatabase& database, const std::string& matchId) {
    return database.matches.findById(MatchId(matchId))->state;
}

// Removing the group does not remove its entries: their assignments stay in the stage without a
// group.
TEST(RemoveGroupChange, TheGroupsEntriesLeaveItWithTheirOrderAndItsStageIsRenumbered) {
    SampleDatabase sample;
    sample.apply(changes::removeGroup(GroupId("g1")));
    const TournamentDatabase& database = sample.database;

    const auto assignments = database.entries.findAssignmentsDisciplineAndStage(DisciplineId("d1"), StageId("s1"));
    // Stops the test on a wrong count, because the loop below would pass without checking anything
    // if the list were empty.
    ASSERT_EQ(assignments.size(), 4u);
    for (std::size_t index = 0; index < assignments.size(); ++index) {
        EXPECT_FALSE(assignments[index].groupId.has_value()) << assignments[index].id;
        // Assignments are numbered from one without gaps, so the four of them must have orders 1
        // to 4.
        EXPECT_EQ(assignments[index].order, static_cast<int>(index) + 1);
    }
    EXPECT_FALSE(database.groups.findById(GroupId("g1")).has_value());
    // Groups count from zero, unlike assignments, so g2 moves up to order 0 once g1 is gone.
    EXPECT_EQ(database.groups.findById(GroupId("g2"))->order, 0);
    // The court assignment itself stays; only the removed group's id is taken out of its list.
    EXPECT_TRUE(courtAssignment(database, "c1").groupIds.empty());
    EXPECT_EQ(idTexts(courtAssignment(database, "c3").groupIds), std::vector<std::string>{"g3"});
    EXPECT_EQ(database.entries.getAssignmentByEntryAndStageId(EntryId("e"), StageId("s2"))->groupId, GroupId("g3"));
}

TEST(RemoveGroupChange, AnUnknownGroupFailsWithTheGroupsText) {
    SampleDatabase sample;
    // This text carries no id, unlike the one for an unknown match.
    EXPECT_EQ(testing::notFoundText([&sample] { sample.apply(changes::removeGroup(GroupId("gx"))); }),
              "Group not found");
}

TEST(RemoveGroupDataChange, RemovesTheGroupsPlayOnlyAndLeavesTheGroup) {
    SampleDatabase sample;
    // Adds a reannouncement and standings for g1, and a standings row for g3 that must survive.
    sample.apply(changes::addReannouncement(EntryId("a"), MatchId("m1"), "2024-05-01T10:20:00.000Z"));
    sample.apply(changes::updateStandings({testing::standingsRowRecord("g1", "a", "s1", "d1", "h1"),
                                           testing::standingsRowRecord("g3", "e", "s2", "d2", "h3")}));
    sample.apply(changes::removeGroupData(GroupId("g1")));
    const TournamentDatabase& database = sample.database;

    EXPECT_TRUE(database.reannouncements.findAll(kTournament).empty());
    EXPECT_EQ(courtsWithActiveMatches(database), std::vector<std::string>{"c3"});
    EXPECT_EQ(recordIdTexts(database.standings.findAll(kTournament)), std::vector<std::string>{"g3_e"});
    EXPECT_TRUE(database.rounds.findByGroup(GroupId("g1")).empty());
    // m3 goes too although it is on no court, so matches are chosen by their group and not by
    // their court.
    EXPECT_EQ(recordIdTexts(database.matches.findAll(kTournament)), std::vector<std::string>{"m4"});
    EXPECT_TRUE(database.groups.findById(GroupId("g1")).has_value());
    // The four entries keep their places in g1, which can therefore be played again from the
    // start.
    EXPECT_EQ(database.entries.findIdsByGroup(GroupId("g1")).size(), 4u);
}

TEST(RemoveDisciplineChange, RemovesWhatBelongsToTheDisciplineAndNothingOfTheOthers) {
    SampleDatabase sample;
    // Sets up a payment and a pre-registration in both disciplines, so that a removal that ignored
    // the discipline would also lose the ones in d2.
    sample.apply(
        changes::markDisciplinesPaid(EntryId("a"), {PaymentFlag{.disciplineId = DisciplineId("d1"), .paid = true}}));
    sample.apply(
        changes::markDisciplinesPaid(EntryId("e"), {PaymentFlag{.disciplineId = DisciplineId("d2"), .paid = true}}));
    sample.apply(
        changes::addPreRegistration({EntryId("a")}, kTournament, DisciplineId("d1"), std::nullopt, std::nullopt));
    sample.apply(
        changes::addPreRegistration({EntryId("e")}, kTournament, DisciplineId("d2"), std::nullopt, std::nullopt));
    sample.apply(changes::removeDiscipline(DisciplineId("d1")));
    const TournamentDatabase& database = sample.database;

    EXPECT_EQ(courtsWithActiveMatches(database), std::vector<std::string>{"c3"});
    EXPECT_EQ(recordIdTexts(database.entryFeePayments.findByTournament(kTournament)), std::vector<std::string>{"e_d2"});
    EXPECT_TRUE(courtAssignment(database, "c1").disciplineIds.empty());
    EXPECT_EQ(idTexts(courtAssignment(database, "c3").disciplineIds), std::vector<std::string>{"d2"});
    EXPECT_TRUE(database.entries.findAssignmentsByDiscipline(DisciplineId("d1"), true).empty());
    EXPECT_EQ(database.entries.findAssignmentsByDiscipline(DisciplineId("d2"), true).size(), 2u);
    EXPECT_TRUE(database.preRegistrations.findByDiscipline(DisciplineId("d1")).empty());
    EXPECT_EQ(database.preRegistrations.findByDiscipline(DisciplineId("d2")).size(), 1u);
    EXPECT_EQ(recordIdTexts(database.disciplines.findAll(kTournament)), std::vector<std::string>{"d2"});
    // Its stages and matches go with changes of their own.
    EXPECT_TRUE(database.stages.findById(StageId("s1")).has_value());
    // All four matches remain, although those of d1 have just been taken off courts c1 and c2.
    EXPECT_EQ(database.matches.findAll(kTournament).size(), 4u);
}

TEST(RemoveActiveMatchesFromDisciplineChange, TakesTheMatchesOffTheCourtsFirstThenOpensThem) {
    SampleDatabase sample;
    TournamentDatabase& database = sample.database;
    // Both subscriptions write to this one list, so it shows the order across the two
    // repositories. It is declared before them and so outlives them, as their callbacks hold a
    // reference to it.
    std::vector<std::string> announced;
    const Subscription activeMatches = database.activeMatches.changes.subscribe(
        [&announced](const ActiveMatch& activeMatch) { announced.push_back("court " + activeMatch.courtId.str()); });
    const Subscription matches = database.matches.changes.subscribe(
        [&announced](const MatchId& matchId) { announced.push_back("match " + matchId.str()); });

    sample.apply(changes::removeActiveMatchesFromDiscipline(DisciplineId("d1")));

    // Both courts are reported before either match, so a listener told that a match has changed
    // already finds its court free.
    EXPECT_EQ(announced, (std::vector<std::string>{"court c1", "court c2", "match m1", "match m2"}));
    EXPECT_EQ(courtsWithActiveMatches(database), std::vector<std::string>{"c3"});
    EXPECT_EQ(matchState(database, "m1"), MatchState::Open);
    EXPECT_EQ(matchState(database, "m2"), MatchState::Open);
    // m3 was on no court and keeps its result; m4 belongs to the other discipline and stays
    // planned on c3.
    EXPECT_EQ(matchState(database, "m3"), MatchState::Played);
    EXPECT_EQ(matchState(database, "m4"), MatchState::Planned);
}

TEST(RemoveMatchesChange, TakesTheMatchesOffTheirCourtsAndRemovesThem) {
    SampleDatabase sample;
    // The two matches come from different disciplines and courts, so the change goes by match id
    // alone. The match records are deleted here, not set back to open.
    sample.apply(changes::removeMatches({MatchId("m1"), MatchId("m4")}));
    EXPECT_EQ(courtsWithActiveMatches(sample.database), std::vector<std::string>{"c2"});
    EXPECT_EQ(recordIdTexts(sample.database.matches.findAll(kTournament)), (std::vector<std::string>{"m2", "m3"}));
}

TEST(RemoveCourtsChange, TakesTheCourtsActiveMatchesAndAssignmentsWithThem) {
    SampleDatabase sample;
    sample.apply(changes::removeCourts({CourtId("c1")}));
    const TournamentDatabase& database = sample.database;
    EXPECT_EQ(courtsWithActiveMatches(database), (std::vector<std::string>{"c2", "c3"}));
    EXPECT_EQ(recordIdTexts(database.courts.findAll()), (std::vector<std::string>{"c2", "c3"}));
    EXPECT_FALSE(database.courts.getAssignmentByCourtId(kTournament, CourtId("c1")).has_value());
    // Removing the court takes m1 off it but leaves the match running, unlike removing a
    // discipline's active matches, which reopens them.
    EXPECT_EQ(matchState(database, "m1"), MatchState::Running);
}

}  // namespace
}  // namespace qor

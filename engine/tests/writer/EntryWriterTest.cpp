/*
 * Exercises how players and teams enter a tournament, join a discipline or its pre-registration,
 * and leave again. Tests run the writer on the state that SetUp stored and read the result from
 * two sides: the change log shows what was recorded and in which order, the database shows what is
 * stored. The log grows until settle cuts it, so two writer calls without a settle between them
 * show up in one list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/tests/writer/WriterTestBed.h"
#include "engine/writer/IdValidationError.h"

namespace qor {
namespace {

using Texts = std::vector<std::string>;
using testing::kTestTournament;
using testing::playerEntry;
using testing::teamEntry;

class EntryWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        bed.storeTournament();
        singles = bed.addStructure(EntryType::Single);
        // Both disciplines get the name Singles from addStructure, so only the entry type and the
        // ids tell them apart.
        byp = bed.addStructure(EntryType::Byp);
        bed.writer.addEntries({playerEntry("p1"), playerEntry("p2")});
        // Has to come last: without it the changes of the setup would stand in front of those a
        // test expects in its log.
        bed.settle();
    }

    // Collects ids across the log in recorded order. Only AddEntries changes count, so an entry
    // added alone through addEntry (ADD_ENTRY) does not appear here.
    Texts loggedEntryIds() const {
        Texts ids;
        for (const Change& change : bed.handler.changeLog()) {
            if (change.kind != ChangeKind::AddEntries) continue;
            for (const Json& entry : change.fields["entries"]) ids.push_back(entry["_id"].get<std::string>());
        }
        return ids;
    }

    // The message of the failure the operation ends with; empty when it succeeds.
    template <class Operation>
    static std::string failureOf(Operation&& operation) {
        try {
            operation();
        } catch (const std::exception& error) {
            // The text is copied into the returned string, so it outlives the caught exception.
            return error.what();
        }
        return "";
    }

    testing::WriterTestBed bed;
    testing::Structure singles;
    testing::Structure byp;
};

TEST_F(EntryWriterTest, AddingEntriesKeepsTheFirstOfEachNewId) {
    Entry renamed = playerEntry("p3");
    renamed.firstName = "Second";
    // Of the four, p1 is already stored and the second p3 repeats an id of the same call, which
    // leaves p3 and p4.
    bed.writer.addEntries({playerEntry("p3"), playerEntry("p1"), renamed, playerEntry("p4")});
    EXPECT_EQ(bed.loggedKinds(), Texts{"ADD_ENTRIES"});
    EXPECT_EQ(loggedEntryIds(), (Texts{"p3", "p4"}));
    // The name shows which p3 was kept: the renamed duplicate would have brought "Second".
    EXPECT_EQ(bed.database.entries.findById(EntryId("p3"))->firstName, "First p3");
}

TEST_F(EntryWriterTest, TeamMembersMustBeGivenOrStored) {
    // p5 follows the team that names it, so members are looked up in the whole given list as well
    // as in the store, whatever the order.
    bed.writer.addEntries({teamEntry("t1", {EntryId("p1"), EntryId("p5")}), playerEntry("p5")});
    bed.writer.addEntry(teamEntry("t2", {EntryId("p1"), std::nullopt, EntryId("")}));
    EXPECT_EQ(bed.loggedKinds(), (Texts{"ADD_ENTRIES", "ADD_ENTRY"}));
    bed.settle();

    EXPECT_EQ(failureOf([this] {
                  // p6 is given and p1 to p5 do not matter here; the single missing pX refuses the
                  // whole call, which is why p6 must not be stored either.
                  bed.writer.addEntries({playerEntry("p6"), teamEntry("t3", {EntryId("p6"), EntryId("pX")})});
              }),
              "ID Validation failed: entry (t3) references missing player (pX)");
    EXPECT_EQ(failureOf([this] { bed.writer.addEntry(teamEntry("t4", {EntryId("pY")})); }),
              "ID Validation failed: entry (t4) references missing player (pY)");
    EXPECT_FALSE(bed.database.entries.findById(EntryId("p6")).has_value());
    EXPECT_TRUE(bed.handler.changeLog().empty());
    // Moving the virtual time on lets scheduled work run, so a transaction caused by a refused
    // call would turn up in cut.
    bed.scheduler.advanceBy(100);
    EXPECT_TRUE(bed.cut.empty());
}

TEST_F(EntryWriterTest, EntriesOfWhichNoneFitsAreRefusedBeforeAnythingIsRecorded) {
    Entry named = testing::teamNameEntry("n1");
    EXPECT_EQ(failureOf([&] { bed.writer.addEntriesToDiscipline({named}, kTestTournament, singles.discipline.id); }),
              "None of the entries fits the entry type (single) of discipline " + singles.discipline.id.str());
    EXPECT_EQ(failureOf([&] {
                  bed.writer.addEntriesToDisciplinePreRegistration({named}, kTestTournament, singles.discipline.id);
              }),
              "None of the entries fits the entry type (single) of discipline " + singles.discipline.id.str());
    // The refusal comes before the entry is stored. In a list where at least one entry fits, an
    // unfitting one is stored all the same, as the pre-registration test below shows.
    EXPECT_FALSE(bed.database.entries.findById(EntryId("n1")).has_value());
    EXPECT_TRUE(bed.handler.changeLog().empty());
}

TEST_F(EntryWriterTest, ATeamComesWithItsMembersButOnlyTheTeamIsAssigned) {
    // No stage is passed, so the writer picks the stage of the discipline itself; the assignment
    // read back below is looked up under that stage and has no group.
    bed.writer.addEntriesToDiscipline(
        {teamEntry("t1", {EntryId("p8"), EntryId("p9")}), playerEntry("p8"), playerEntry("p9")}, kTestTournament,
        byp.discipline.id);
    EXPECT_EQ(bed.loggedKinds(), (Texts{"ADD_ENTRIES", "ASSIGN_ENTRIES"}));
    EXPECT_EQ(loggedEntryIds(), (Texts{"t1", "p8", "p9"}));
    EXPECT_EQ(bed.database.entries.findIdsByDiscipline(byp.discipline.id), std::vector<EntryId>{EntryId("t1")});
    const auto assignment = bed.database.entries.getAssignmentByEntryAndStageId(EntryId("t1"), byp.stage.id);
    ASSERT_TRUE(assignment.has_value());
    EXPECT_FALSE(assignment->groupId.has_value());
}

TEST_F(EntryWriterTest, EntriesJoinTheGivenStageAndGroupAfterTheOthers) {
    bed.writer.addEntriesToDiscipline({playerEntry("p1")}, kTestTournament, singles.discipline.id);
    // p2 is already stored, so this call adds only p3 but assigns both. The first call added
    // nothing, hence the single ADD_ENTRIES between two ASSIGN_ENTRIES.
    bed.writer.addEntriesToDiscipline({playerEntry("p2"), playerEntry("p3")}, kTestTournament, singles.discipline.id,
                                      singles.stage.id, singles.group.id);
    EXPECT_EQ(bed.loggedKinds(), (Texts{"ASSIGN_ENTRIES", "ADD_ENTRIES", "ASSIGN_ENTRIES"}));
    EXPECT_EQ(bed.database.entries.findIdsByDiscipline(singles.discipline.id),
              (std::vector<EntryId>{EntryId("p1"), EntryId("p2"), EntryId("p3")}));
    // p1 joined without a group, so it counts for the discipline but is absent here.
    EXPECT_EQ(bed.database.entries.findIdsByGroup(singles.group.id),
              (std::vector<EntryId>{EntryId("p2"), EntryId("p3")}));
}

TEST_F(EntryWriterTest, AssigningToADisciplineWithoutStageFails) {
    const Discipline bare =
        bed.writer.addDiscipline(kTestTournament, testing::disciplineFields("Bare", EntryType::Single));
    bed.settle();
    EXPECT_EQ(failureOf([&] { bed.writer.addEntriesToDiscipline({playerEntry("p5")}, kTestTournament, bare.id); }),
              "Discipline " + bare.id.str() + " has no stage");
    // p5 would have been new, so an empty log also shows that the stage is looked up before
    // entries are added.
    EXPECT_TRUE(bed.handler.changeLog().empty());
}

TEST_F(EntryWriterTest, PreRegistrationTakesOnlyFittingEntriesNotYetWaiting) {
    bed.writer.addEntriesToDisciplinePreRegistration({playerEntry("p1")}, kTestTournament, singles.discipline.id);
    bed.settle();
    // p1 is already waiting and n1 does not fit, so only p3 joins the list. Adding is decided
    // separately: n1 and p3 are both new and both get stored.
    bed.writer.addEntriesToDisciplinePreRegistration(
        {playerEntry("p1"), testing::teamNameEntry("n1"), playerEntry("p3")}, kTestTournament, singles.discipline.id);
    EXPECT_EQ(bed.loggedKinds(), (Texts{"ADD_ENTRIES", "ADD_PRE_REGISTRATION"}));
    EXPECT_EQ(loggedEntryIds(), (Texts{"n1", "p3"}));
    EXPECT_EQ(bed.handler.changeLog().back().fields["entryIds"], Json::array({"p3"}));

    bed.settle();
    // Nothing is left to do for a fitting entry that already waits, and that is no failure, unlike
    // a list in which no entry fits.
    bed.writer.addEntriesToDisciplinePreRegistration({playerEntry("p1")}, kTestTournament, singles.discipline.id);
    EXPECT_TRUE(bed.handler.changeLog().empty());
}

TEST_F(EntryWriterTest, RemovingAnEntryNeverFails) {
    bed.writer.removeEntry(EntryId("eX"));
    EXPECT_TRUE(bed.handler.changeLog().empty());
    // Stops the test on a wrong count, since the next check reads element 0.
    ASSERT_EQ(bed.logs.consoleLines().size(), 1u);
    EXPECT_NE(bed.logs.consoleLines()[0].find("Failed to remove entry: eX"), std::string::npos)
        << bed.logs.consoleLines()[0];

    bed.writer.removeEntry(EntryId("p1"));
    EXPECT_EQ(bed.loggedKinds(), Texts{"REMOVE_ENTRY"});
    EXPECT_FALSE(bed.database.entries.findById(EntryId("p1")).has_value());
}

}  // namespace
}  // namespace qor

/*
 * Applies changes to entries and checks what they do to the records that refer to an entry:
 * assignments, standings, payments, reannouncements, pre-registrations, matches and active
 * matches. Each test starts from the fixture's sample database, applies built changes through it,
 * and reads the result back from the repositories. Extra records are added first where a test
 * needs them, so that the change under test has something to move or rename. The fixture also
 * captures log output, which one test uses to see which path an insert took.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/changes/ChangeBuilders.h"
#include "engine/store/AlreadyExistsError.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/LoggerFactoryScope.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/tests/changes/ChangeTestRecords.h"

namespace qor {
namespace {

using testing::idTexts;
using testing::kTournament;
using testing::playerEntry;
using testing::recordIdTexts;
using testing::SampleDatabase;

// Members are built from top to bottom and destroyed in reverse, so the order here matters: logs
// needs clock, and sample must come after logs to get the captured logger. The leading colons in
// ::testing::Test are needed because plain testing means qor::testing inside this namespace.
class EntryChangesTest : public ::testing::Test {
protected:
    // The entries' repository takes its logger when the database is made.
    testing::FakeScheduler clock;
    testing::LoggerFactoryScope logs{clock};
    SampleDatabase sample;
    TournamentDatabase& database = sample.database;
};

// The known entry a stands between x and y, so finding y shows that the insert went on after the
// duplicate. The log line confirms that the one-by-one path was taken after the joint insert.
TEST_F(EntryChangesTest, AddingEntriesOfWhichOneIsKnownAddsTheOthersOneByOne) {
    sample.apply(changes::addEntries({playerEntry("x"), playerEntry("a"), playerEntry("y")}));
    EXPECT_TRUE(database.entries.findById(EntryId("x")).has_value());
    EXPECT_TRUE(database.entries.findById(EntryId("y")).has_value());
    EXPECT_THAT(logs.consoleLines(), ::testing::Contains(::testing::HasSubstr("trying one by one")));
}

// A single add has no fallback: the same duplicate that is passed over in a list is an error here.
TEST_F(EntryChangesTest, AddingAKnownEntryFails) {
    try {
        sample.apply(changes::addEntry(playerEntry("a")));
        ADD_FAILURE() << "no error";
    } catch (const store::AlreadyExistsError& error) {
        EXPECT_EQ(std::string(error.what()), "Entry (a) already exists");
    }
}

TEST_F(EntryChangesTest, MovingWithAGroupTakesTheStandingsAndTheAssignment) {
    // Puts a standings row for a under g1 in stage s1, so that the move has a row to carry along.
    sample.apply(changes::updateStandings({testing::standingsRowRecord("g1", "a", "s1", "d1", "h")}));
    sample.apply(changes::moveEntryToDiscipline(EntryId("a"), DisciplineId("d1"), StageId("s1"), DisciplineId("d2"),
                                                StageId("s2"), GroupId("g3")));

    const auto rows = database.standings.findByEntryAndStage(EntryId("a"), StageId("s2"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].groupId, GroupId("g3"));
    // The row's source JSON must follow the move as well as its typed fields, so a change to only
    // one of them fails here.
    EXPECT_EQ(rows[0].source.at("disciplineId"), "d2");
    EXPECT_FALSE(database.entries.getAssignmentByEntryAndStageId(EntryId("a"), StageId("s1")).has_value());
    EXPECT_EQ(database.entries.getAssignmentByEntryAndStageId(EntryId("a"), StageId("s2"))->groupId, GroupId("g3"));
}

// Without a target group the two kinds of record part ways: the standings row stays in s1, while
// the assignment goes to s2 with no group.
TEST_F(EntryChangesTest, MovingWithoutAGroupLeavesTheStandingsWhereTheyAre) {
    sample.apply(changes::updateStandings({testing::standingsRowRecord("g1", "a", "s1", "d1", "h")}));
    sample.apply(changes::moveEntryToDiscipline(EntryId("a"), DisciplineId("d1"), StageId("s1"), DisciplineId("d2"),
                                                StageId("s2"), std::nullopt));
    EXPECT_EQ(database.standings.findByEntryAndStage(EntryId("a"), StageId("s1")).size(), 1u);
    EXPECT_EQ(database.entries.getAssignmentByEntryAndStageId(EntryId("a"), StageId("s2"))->groupId, std::nullopt);
}

// Gives a one record of each dependent kind before the swap, since the checks below would
// otherwise have nothing to find. Standings and payment ids contain the entry id, so the swap has
// to change the ids too: g1_a becomes g1_z and a_d1 becomes z_d1. Comparing whole id lists also
// shows that no record is left under the old id.
TEST_F(EntryChangesTest, ReplacingAnEntryReachesEveryRecordOfTheDiscipline) {
    sample.apply(changes::addEntry(playerEntry("z")));
    sample.apply(changes::addReannouncement(EntryId("a"), MatchId("m1"), "2024-05-01T10:50:00.000Z"));
    sample.apply(changes::updateStandings({testing::standingsRowRecord("g1", "a", "s1", "d1", "h")}));
    sample.apply(
        changes::markDisciplinesPaid(EntryId("a"), {PaymentFlag{.disciplineId = DisciplineId("d1"), .paid = true}}));
    sample.apply(
        changes::addPreRegistration({EntryId("a")}, kTournament, DisciplineId("d1"), std::nullopt, std::nullopt));

    sample.apply(changes::replaceEntryInDiscipline(DisciplineId("d1"), {StageId("s1")}, EntryId("a"), EntryId("z")));

    EXPECT_EQ(database.reannouncements.findOne(MatchId("m1"), EntryId("z"))->entryId, EntryId("z"));
    EXPECT_EQ(idTexts(database.activeMatches.findByCourtId(kTournament, CourtId("c1"))->entryIds),
              (std::vector<std::string>{"z", "b"}));
    EXPECT_EQ(recordIdTexts(database.standings.findByGroup(GroupId("g1"))), std::vector<std::string>{"g1_z"});
    EXPECT_EQ(recordIdTexts(database.entryFeePayments.findByTournament(kTournament)), std::vector<std::string>{"z_d1"});
    EXPECT_EQ(database.entries.getAssignmentByEntryAndStageId(EntryId("z"), StageId("s1"))->order, 1);
    EXPECT_EQ(idTexts(database.preRegistrations.findByDiscipline(DisciplineId("d1"))[0].playerIds),
              std::vector<std::string>{"z"});
    // m3 is already played and on no court, yet its entry is replaced too.
    EXPECT_EQ(idTexts(database.matches.findById(MatchId("m3"))->entryIds), (std::vector<std::string>{"z", "c"}));
}

TEST_F(EntryChangesTest, AssigningWithoutGroupAppendsAfterEveryOtherAssignment) {
    sample.apply(changes::addEntry(playerEntry("x")));
    sample.apply(changes::assignEntries({EntryId("x")}, kTournament, DisciplineId("d2"), StageId("s2"), std::nullopt,
                                        false, std::nullopt));
    const auto assignment = database.entries.getAssignmentByEntryAndStageId(EntryId("x"), StageId("s2"));
    // Group g1 alone has four entries in stage s1, so order 5 in s2 fits a numbering that
    // continues across stages instead of restarting in each.
    EXPECT_EQ(assignment->order, 5);
    EXPECT_EQ(assignment->groupId, std::nullopt);
}

TEST_F(EntryChangesTest, MarkingWithoutColourRemovesTheMark) {
    sample.apply(changes::markEntry(EntryId("a"), "red", true, true));
    // Makes sure the mark was really set, so that the empty fields further down show a removal and
    // not the initial state.
    EXPECT_EQ(database.entries.findById(EntryId("a"))->colorPublic, true);
    // The missing colour decides: colorPublic is cleared although true is passed for it.
    sample.apply(changes::markEntry(EntryId("a"), std::nullopt, true, std::nullopt));
    const Entry a = *database.entries.findById(EntryId("a"));
    EXPECT_EQ(a.color, std::nullopt);
    EXPECT_EQ(a.colorPublic, std::nullopt);
    EXPECT_EQ(a.colorGlow, std::nullopt);
}

}  // namespace
}  // namespace qor

/*
 * Checks that standings are recomputed from stored matches and written back as rows, for a group,
 * a stage, a discipline or the whole tournament. The fixture fills a store through the builder,
 * recalculates through the writer and reads the rows back through the reader. The later tests put
 * a PersistenceService on the same store, where a published transaction starts the recalculation.
 * There the scheduler has to pass the batch window to cut the transaction and then run until idle
 * before the rows are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "competition/standings/StandingsService.h"
#include "competition/standings/StandingsServiceRecalculation.h"
#include "competition/standings/StandingsTriggerKinds.h"
#include "engine/lock/ResourceLock.h"
#include "engine/persistence/PersistenceService.h"
#include "engine/reader/TournamentReader.h"
#include "engine/store/NotFoundError.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"
#include "engine/tests/writer/WriterTestBed.h"

namespace qor {
namespace {

// A patch for a match played in one encounter of one set, with the goals repeated as the points of
// the match. It serves both direct store updates and updates through the writer.
Json result(int left, int right) {
    return {{"state", "played"}, {"encounters", {{{left, right}}}}, {"points", {left, right}}};
}

// Stage s1 (swiss) of d1 with group g1 of p1 ... p4; in round 1, p1 beat p2
// 7:3 and p3 against p4 is still open.
class StandingsRecalculationTest : public ::testing::Test {
protected:
    // Parents come before whatever refers to them: stage, group, entries with their check-in,
    // round, matches. Points is the only sorted column, so the many ties are left to the later
    // sorting rules, and the expected orders show them falling back to check-in order.
    void SetUp() override {
        build.tournament().discipline("d1").stage("s1", {"d1"}, StageState::Running, "swiss", [](Stage& stage) {
            stage.options = StageOptions::defaults();
            stage.standingsConfig.columns = {{.id = "points", .sort = true, .visible = true}};
        });
        build.group("g1", "s1", GroupState::Running);
        for (const char* id : {"p1", "p2", "p3", "p4"}) {
            build.entry(testing::playerEntry(id)).checkIn(id, "d1", "s1", "g1");
        }
        build.round("r1", "g1", 0);
        build.match("m1", "r1", {EntryId("p1"), EntryId("p2")}, MatchState::Played, [](Match& match) {
            match.encounters = {{{7, 3}}};
            match.points = std::array<int, 2>{7, 3};
        });
        build.match("m2", "r1", {EntryId("p3"), EntryId("p4")});
    }

    // Keeps the order in which the reader delivers the rows and sorts nothing itself, so the tests
    // see the stored order. Deactivated entries are included, so an id missing from the result
    // means a missing row.
    std::vector<std::string> standingsOrder(const std::string& groupId) const {
        std::vector<std::string> ids;
        for (const StandingsRow& row : reader.standingsByGroup(GroupId(groupId), {.includeDeactivated = true})) {
            ids.push_back(row.entryId.str());
        }
        return ids;
    }

    Json rowOf(const std::string& groupId, const std::string& entryId) const {
        for (const StandingsRow& row : reader.standingsByGroup(GroupId(groupId), {.includeDeactivated = true})) {
            if (row.entryId.str() == entryId) return row.toJson();
        }
        // A null value keeps an absent row apart from a row with empty members.
        return nullptr;
    }

    // Must stay the first member: build and reader are initialised from its database, and members
    // are constructed in declaration order and destroyed in reverse.
    testing::WriterTestBed bed;
    testing::TournamentBuilder build{bed.database};
    TournamentReader reader{bed.database};
};

TEST_F(StandingsRecalculationTest, AGroupIsStoredThroughTheWriterAsATransientChange) {
    StandingsService::recalculateGroup(reader, bed.writer, GroupId("g1"));
    // p1 has the only win, worth 2 points under the default options. The other three are level at
    // 0 and stay in check-in order.
    EXPECT_EQ(standingsOrder("g1"), (std::vector<std::string>{"p1", "p2", "p3", "p4"}));
    EXPECT_EQ(rowOf("g1", "p1").at("points"), 2);
    EXPECT_EQ(rowOf("g1", "p1").at("order"), 0);
    EXPECT_EQ(bed.loggedKinds(), (std::vector<std::string>{"UPDATE_STANDINGS"}));
    // The rows were logged as a change, but as a transient one they leave nothing to put into a
    // transaction.
    EXPECT_FALSE(bed.handler.createTransaction().has_value());

    // Nothing changed: every row keeps its hash and nothing is saved.
    StandingsService::recalculateGroup(reader, bed.writer, GroupId("g1"));
    // The UPDATE_STANDINGS of the first run is no longer in the log, so an entry here could only
    // come from the second run.
    EXPECT_TRUE(bed.loggedKinds().empty());

    // This writes straight to the store and bypasses the writer, so the test has to start the
    // recalculation itself.
    bed.database.matches.update(MatchId("m2"), result(2, 7));
    StandingsService::recalculateGroup(reader, bed.writer, GroupId("g1"));
    // p4 joins p1 at 2 points, while p2 and p3 stay at 0. Within both pairs the check-in order
    // holds.
    EXPECT_EQ(standingsOrder("g1"), (std::vector<std::string>{"p1", "p4", "p2", "p3"}));
}

TEST_F(StandingsRecalculationTest, UnknownGroupsAndStagesAreNamed) {
    // Turns the outcome into text that can be compared. Other exception types are not caught and
    // fail the test, and a run that throws nothing yields a text that matches no expected message.
    const auto failure = [](const std::function<void()>& run) {
        try {
            run();
        } catch (const store::NotFoundError& error) {
            return std::string(error.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(failure([this] { StandingsService::recalculateGroup(reader, bed.writer, GroupId("nope")); }),
              "Group not found");
    EXPECT_EQ(failure([this] { StandingsService::recalculateStage(reader, bed.writer, StageId("nope")); }),
              "Stage not found");
    // The group exists and only its stage is removed, so the message shows that recalculateGroup
    // needs the stage as well as the group.
    build.group("orphan", "s1");
    bed.database.stages.removeById(StageId("s1"));
    EXPECT_EQ(failure([this] { StandingsService::recalculateGroup(reader, bed.writer, GroupId("orphan")); }),
              "Stage not found");
}

// A second stage of d1 (elimination of p1 and p2) reads the first stage's
// results, which the tournament recalculation computes first.
TEST_F(StandingsRecalculationTest, TheNextStageReadsTheResultsOfTheStageBefore) {
    build.stage("s2", {"d1"}, StageState::Running, "direct_playoffs").group("g2", "s2", GroupState::Running);
    // p2 is checked in ahead of p1 and also stands first in m3. A prelimResult of 1 for p1
    // therefore comes from its win in g1 and not from the order in g2.
    build.checkIn("p2", "d1", "s2", "g2").checkIn("p1", "d1", "s2", "g2");
    build.round("r2", "g2", 0).match("m3", "r2", {EntryId("p2"), EntryId("p1")});
    StandingsService::recalculateTournament(reader, bed.writer, bed.database.tournamentId);
    EXPECT_EQ(rowOf("g2", "p1").at("prelimResult"), 1);
    EXPECT_EQ(rowOf("g2", "p2").at("prelimResult"), 2);
    EXPECT_EQ(rowOf("g2", "p1").at("result"), 1);  // both hold place 1 while their match is open
    EXPECT_EQ(rowOf("g2", "p2").at("finalResult"), false);

    // p2 is the left side of m3, so 7:2 is its win and turns the order of the first stage around.
    // Recalculating s2 alone is enough, because the rows of g1 are already stored and their
    // matches did not change.
    bed.database.matches.update(MatchId("m3"), result(7, 2));
    StandingsService::recalculateStage(reader, bed.writer, StageId("s2"));
    EXPECT_EQ(rowOf("g2", "p2").at("result"), 1);
    EXPECT_EQ(rowOf("g2", "p1").at("result"), 2);
    EXPECT_EQ(rowOf("g2", "p1").at("finalResult"), true);
}

TEST_F(StandingsRecalculationTest, DisciplineRecalculationCoversItsStages) {
    // p1 plays in both disciplines, so the empty g3 after the first call shows that the work
    // follows the stages of the discipline and not its entries.
    build.discipline("d2").stage("s3", {"d2"}, StageState::Running).group("g3", "s3", GroupState::Running);
    build.checkIn("p1", "d2", "s3", "g3");
    StandingsService::recalculateDiscipline(reader, bed.writer, DisciplineId("d1"));
    EXPECT_EQ(standingsOrder("g1").size(), 4u);
    EXPECT_TRUE(standingsOrder("g3").empty());
    StandingsService::recalculateDiscipline(reader, bed.writer, DisciplineId("d2"));
    EXPECT_EQ(standingsOrder("g3"), (std::vector<std::string>{"p1"}));
}

// The persistence service of the fixture's store, recalculating through the standings service.
struct RecalculatingPersistence {
    // Members are initialised in declaration order: lock and standings exist before service
    // receives them, and cut exists before the subscription that appends to it. The callback
    // captures this, so the object must stay where it was constructed.
    explicit RecalculatingPersistence(testing::WriterTestBed& bed)
        : lock(bed.scheduler),
          standings(bed.scheduler),
          service(bed.database, options(bed), bed.scheduler, bed.random, lock, standings),
          collecting(service.changeHandler.transactionStream.subscribe(
              [this](const Transaction& transaction) { cut.push_back(transaction); })) {}

    // Timestamps come from the scheduler of the test bed, so they follow the time the test sets by
    // advancing it.
    static PersistenceOptions options(testing::WriterTestBed& bed) {
        PersistenceOptions options;
        options.timestampGenerator = &bed.scheduler;
        return options;
    }

    ResourceLock lock;
    StandingsServiceRecalculation standings;
    PersistenceService service;
    // Transactions published since construction, oldest first. Their number tells the tests
    // whether a batch window ended in a cut.
    std::vector<Transaction> cut;
    Subscription collecting;
};

TEST_F(StandingsRecalculationTest, TransactionsWithAStandingsChangeTriggerTheRecalculation) {
    RecalculatingPersistence persistence(bed);
    TournamentWriter& writer = persistence.service.writer;
    // A new tournament name is cut into a transaction but is not a trigger, so g1 still has no
    // rows afterwards.
    writer.updateTournament(bed.database.tournamentId, {{"name", "Cup"}});
    bed.scheduler.advanceBy(ChangeHandler::kBatchWindowMs);
    ASSERT_EQ(persistence.cut.size(), 1u);
    EXPECT_TRUE(standingsOrder("g1").empty());

    // This time m2 is updated through the writer, so the change reaches the next cut. p3 wins 7:6
    // and draws level with p1 at 2 points.
    writer.updateMatch(MatchId("m2"), result(7, 6));
    bed.scheduler.advanceBy(ChangeHandler::kBatchWindowMs);
    // The recalculation follows the cut on the scheduler, so the rows are read only once its queue
    // is empty.
    bed.scheduler.runUntilIdle();
    ASSERT_EQ(persistence.cut.size(), 2u);
    EXPECT_EQ(standingsOrder("g1"), (std::vector<std::string>{"p1", "p3", "p2", "p4"}));
    EXPECT_EQ(testing::kindsOf(persistence.cut.back()), (std::vector<std::string>{"UPDATE_MATCH"}));
    // The rows travel as transient changes: the next cut makes no transaction.
    bed.scheduler.advanceBy(ChangeHandler::kBatchWindowMs);
    EXPECT_EQ(persistence.cut.size(), 2u);

    // Pausing changes no result, but the row carries a paused flag and would be outdated without a
    // new calculation.
    writer.pauseEntry(EntryId("p4"));
    bed.scheduler.advanceBy(ChangeHandler::kBatchWindowMs);
    bed.scheduler.runUntilIdle();
    EXPECT_EQ(rowOf("g1", "p4").at("paused"), true);
}

TEST_F(StandingsRecalculationTest, TheSixteenTriggerKinds) {
    const std::vector<std::string> triggers{"REMOVE_ROUND",      "UPDATE_MATCH",
                                            "ADD_MATCHES",       "PAUSE_ENTRY",
                                            "UNPAUSE_ENTRY",     "DEACTIVATE_ENTRY",
                                            "REACTIVATE_ENTRY",  "ADD_ENTRIES",
                                            "ASSIGN_ENTRIES",    "UPDATE_ENTRY_ASSIGNMENTS",
                                            "UNASSIGN_ENTRIES",  "UPDATE_CHECK_IN_ORDER",
                                            "UPDATE_DRAW_ORDER", "MOVE_ENTRY_TO_DISCIPLINE",
                                            "UPDATE_STAGE",      "REPLACE_ENTRY_IN_DISCIPLINE"};
    int triggering = 0;
    // Walks the text table of ChangeKind, so a kind added there is expected not to trigger until
    // it is listed above.
    for (const auto& [kind, name] : EnumTexts<ChangeKind>::items) {
        const bool expected = std::find(triggers.begin(), triggers.end(), std::string(name)) != triggers.end();
        EXPECT_EQ(changesStandings(kind), expected) << name;
        Transaction transaction;
        // ADD_COURTS is not a trigger. Putting it first shows that the check looks past the first
        // change of a transaction.
        transaction.changes = {Json{{"change", "ADD_COURTS"}}, Json{{"change", std::string(name)}}};
        EXPECT_EQ(changesStandings(transaction), expected) << name;
        triggering += expected ? 1 : 0;
    }
    // A name in the list that matches no kind would go unnoticed in the loop; it shows up here as
    // a count below 16.
    EXPECT_EQ(triggering, 16);
    Transaction unknown;
    // One change has an unknown text, and the other holds a trigger name under the wrong key. Both
    // must be passed over without an exception.
    unknown.changes = {Json{{"change", "SOMETHING_ELSE"}}, Json{{"kind", "UPDATE_MATCH"}}};
    EXPECT_FALSE(changesStandings(unknown));
}

TEST_F(StandingsRecalculationTest, AFailingRecalculationIsLoggedAndTheTransactionStands) {
    RecalculatingPersistence persistence(bed);
    ChangeHandler& handler = persistence.service.changeHandler;
    // A replayed transaction without an internal id: nothing can be recorded after it.
    Transaction replayed = Transaction::cut(bed.database.tournamentId, 1, {Json{{"change", "UPDATE_MATCH"}}}, 0,
                                            std::nullopt, "UPDATE_MATCH", "");
    handler.recordReplayedTransaction(replayed);
    // Publishing directly on the stream needs no batch window. The failure must not reach the
    // publisher, so it shows only in the log and in the missing rows.
    EXPECT_NO_THROW(handler.transactionStream.next(replayed));
    bed.scheduler.runUntilIdle();
    EXPECT_TRUE(standingsOrder("g1").empty());
    const auto& lines = bed.logs.consoleLines();
    // Both texts must stand in the same line, so two unrelated log lines cannot satisfy the check.
    // The failure message tests for an empty log first, because back() on an empty container is
    // undefined.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("PersistenceService") != std::string::npos &&
               line.find("Recalculating standings failed") != std::string::npos;
    })) << (lines.empty() ? "" : lines.back());
}

}  // namespace
}  // namespace qor

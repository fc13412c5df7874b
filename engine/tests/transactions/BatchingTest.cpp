/*
 * Checks when logged changes become a transaction and what that transaction carries. A logged
 * change opens a window of 100 ms, and a further one restarts it; when the window runs out, or a
 * test asks for a cut, the batch becomes one transaction and lands in bed.cut. The handler
 * remembers the number, internal id and time of the last transaction, and the next one continues
 * from them. Standings changes go through the same batch but stay out of the transactions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/changes/ChangeBuilders.h"
#include "engine/json/JsonText.h"
#include "engine/tests/writer/WriterTestBed.h"
#include "engine/transactions/TransactionErrors.h"

namespace qor {
namespace {

using Texts = std::vector<std::string>;
using testing::kindsOf;

class BatchingTest : public ::testing::Test {
protected:
    void SetUp() override { bed.storeTournament(); }

    Discipline addSingles(const std::string& name = "Singles") {
        return bed.writer.addDiscipline(testing::kTestTournament, testing::disciplineFields(name, EntryType::Single));
    }

    testing::WriterTestBed bed;
};

TEST_F(BatchingTest, OperationsLessThanTheWindowApartShareOneTransactionUnderTheFirstName) {
    bed.handler.prepareTransaction("CREATE_DISCIPLINE");
    addSingles("Singles");
    bed.scheduler.advanceBy(50);
    bed.handler.prepareTransaction("SECOND_NAME");
    addSingles("Doubles");
    // The second discipline came at 50 ms and restarted the window, which now ends at 150 ms. This
    // step reaches 149 ms, one too early, and the next one cuts.
    bed.scheduler.advanceBy(99);
    EXPECT_TRUE(bed.cut.empty());
    bed.scheduler.advanceBy(1);

    ASSERT_EQ(bed.cut.size(), 1u);
    // The first declared name wins over SECOND_NAME, and the cut uses it up.
    EXPECT_EQ(bed.cut[0].name, "CREATE_DISCIPLINE");
    EXPECT_EQ(kindsOf(bed.cut[0]), (Texts{"ADD_DISCIPLINE", "ADD_DISCIPLINE"}));
    EXPECT_EQ(bed.cut[0].timestamp, bed.scheduler.nowMs());
    EXPECT_FALSE(bed.handler.declaredName().has_value());
}

TEST_F(BatchingTest, AnEmptyNameIsNoName) {
    // An empty name must not take the place of the first one, or the real name that follows would
    // be ignored.
    bed.handler.prepareTransaction("");
    bed.handler.prepareTransaction("SAVE_MATCH_RESULT");
    addSingles();
    EXPECT_EQ(bed.handler.createTransaction()->name, "SAVE_MATCH_RESULT");
}

TEST_F(BatchingTest, EveryChangeRestartsTheWindow) {
    // The changes come at 0, 80 and 160 ms, and the loop ends at 240 ms. The window of the last
    // change ends at 260 ms, so 19 ms more are too few and 20 are enough. A window counted from
    // the first change would have cut at 100 ms.
    for (int step = 0; step < 3; ++step) {
        addSingles("D" + std::to_string(step));
        bed.scheduler.advanceBy(80);
    }
    EXPECT_TRUE(bed.cut.empty());
    bed.scheduler.advanceBy(19);
    EXPECT_TRUE(bed.cut.empty());
    bed.scheduler.advanceBy(1);
    ASSERT_EQ(bed.cut.size(), 1u);
    EXPECT_EQ(bed.cut[0].changes.size(), 3u);
}

TEST_F(BatchingTest, OperationsFurtherApartMakeChainedTransactions) {
    // Sets the point from which the chain goes on: after number 6 the next transaction is 7 and
    // names the given id in basedOn. The pauses of 150 ms are longer than the window, so each
    // discipline gets its own transaction, and 8 is based on 7.
    bed.handler.setTransactionState(6, 1600000000000, std::string("last-of-the-log"));
    addSingles("Singles");
    bed.scheduler.advanceBy(150);
    addSingles("Doubles");
    bed.scheduler.advanceBy(150);

    ASSERT_EQ(bed.cut.size(), 2u);
    EXPECT_EQ(bed.cut[0].number, 7);
    EXPECT_EQ(bed.cut[0].basedOn, "last-of-the-log");
    EXPECT_EQ(bed.cut[1].number, 8);
    EXPECT_EQ(bed.cut[1].basedOn, bed.cut[0].internalId);
    EXPECT_NE(bed.cut[0].internalId, bed.cut[1].internalId);
    EXPECT_EQ(bed.cut[1].name, "ADD_DISCIPLINE");
    EXPECT_EQ(bed.handler.lastTransactionNumber(), 8);
    EXPECT_EQ(bed.handler.lastInternalId(), bed.cut[1].internalId);
    EXPECT_EQ(bed.handler.lastTransactionTimestamp(), bed.cut[1].timestamp);
}

TEST_F(BatchingTest, TheFirstTransactionStartsTheChain) {
    // With this second argument the internal id comes out as 21 times the letter A, so the whole
    // text can be compared, including the key that contains the id. The timestamp in it is the
    // time of the cut, 100 ms after the change.
    testing::WriterTestBed zeros(false, {0});
    zeros.storeTournament();
    zeros.writer.updateTournament(testing::kTestTournament, {{"name", "Spring Cup"}});
    zeros.scheduler.advanceBy(100);

    ASSERT_EQ(zeros.cut.size(), 1u);
    const std::string internalId(21, 'A');
    EXPECT_EQ(toJsonText(zeros.cut[0].toJson()),
              R"({"tournamentId":"t1","timestamp":1700000000100,"changes":[{"tournamentId":"t1",)"
              R"("tournament":{"name":"Spring Cup"},"change":"UPDATE_TOURNAMENT"}],"format":2,"number":0,)"
              R"("basedOn":null,"name":"UPDATE_TOURNAMENT","internalId":")" +
                  internalId + R"(","_id":"t1:0000000000:)" + internalId + R"("})");
}

TEST_F(BatchingTest, AnEmptyInternalIdCountsAsNoneForTheChain) {
    bed.handler.setTransactionState(-1, -1, std::string());
    addSingles();
    const auto transaction = bed.handler.createTransaction();
    ASSERT_TRUE(transaction.has_value());
    // Counting goes on from -1, so the first transaction gets 0. The empty id is treated as absent
    // and does not turn up in basedOn.
    EXPECT_EQ(transaction->number, 0);
    EXPECT_FALSE(transaction->basedOn.has_value());
}

TEST_F(BatchingTest, ABatchOfStandingsOnlyMakesNoTransactionAndForgetsItsName) {
    const Discipline singles = addSingles();
    // The discipline becomes transaction 0 here. The last number must still be 0 after the
    // standings batch, which shows that such a batch uses up no number.
    bed.settle();
    bed.handler.prepareTransaction("RECALCULATE");
    StandingsRow row;
    row.id = "g1_e1";
    row.entryId = EntryId("e1");
    row.groupId = GroupId("g1");
    bed.handler.applyChange(changes::updateStandings({row}));
    bed.handler.applyChange(changes::removeStandings({"g1_e1"}));
    bed.scheduler.advanceBy(100);

    EXPECT_TRUE(bed.cut.empty());
    EXPECT_TRUE(bed.handler.changeLog().empty());
    EXPECT_FALSE(bed.handler.declaredName().has_value());
    EXPECT_EQ(bed.handler.lastTransactionNumber(), 0);

    // If RECALCULATE had outlived its empty batch, it would wrongly name this unrelated change.
    bed.writer.updateDiscipline(singles.id, {{"name", "Open Singles"}});
    bed.scheduler.advanceBy(100);
    ASSERT_EQ(bed.cut.size(), 1u);
    EXPECT_EQ(bed.cut[0].name, "UPDATE_DISCIPLINE");
}

TEST_F(BatchingTest, TransientChangesStayOutOfTheTransactionAndTheName) {
    StandingsRow row;
    row.id = "g1_e1";
    row.entryId = EntryId("e1");
    row.groupId = GroupId("g1");
    // A standings change comes first in the log on purpose: the name must be taken from the first
    // change that enters the transaction, not from the first one logged. The cut still clears the
    // standings changes from the log.
    bed.handler.applyChange(changes::updateStandings({row}));
    addSingles();
    bed.handler.applyChange(changes::removeStandings({"g1_e1"}));
    const auto transaction = bed.handler.createTransaction();
    ASSERT_TRUE(transaction.has_value());
    EXPECT_EQ(transaction->name, "ADD_DISCIPLINE");
    EXPECT_EQ(kindsOf(*transaction), Texts{"ADD_DISCIPLINE"});
    EXPECT_TRUE(bed.handler.changeLog().empty());
}

TEST_F(BatchingTest, ExplicitCutsTakeThePendingBatchAndEndItsWindow) {
    addSingles();
    // Asking for the new transactions cuts the pending batch first and ends its timer. With false
    // the collected transactions stay collected, so the later call with true returns both, Singles
    // and Doubles, and then clears them. The transaction log keeps its two entries regardless.
    EXPECT_EQ(bed.handler.getNewTransactions(false).size(), 1u);
    EXPECT_EQ(bed.scheduler.pendingTimers(), 0u);
    addSingles("Doubles");
    EXPECT_EQ(bed.handler.getTransactionLog().size(), 2u);
    EXPECT_EQ(bed.handler.getNewTransactions(true).size(), 2u);
    EXPECT_TRUE(bed.handler.getNewTransactions(false).empty());
    EXPECT_EQ(bed.handler.getTransactionLog().size(), 2u);
    EXPECT_FALSE(bed.handler.createTransaction().has_value());
    EXPECT_EQ(bed.cut.size(), 2u);
}

TEST_F(BatchingTest, ManualModeCutsOnlyOnRequest) {
    // Passing true switches the window off: a change is logged but starts no timer, so it waits
    // until a cut is requested.
    testing::WriterTestBed manual(true);
    manual.storeTournament();
    manual.writer.addDiscipline(testing::kTestTournament, testing::disciplineFields("Singles", EntryType::Single));
    EXPECT_EQ(manual.scheduler.pendingTimers(), 0u);
    manual.scheduler.advanceBy(1000);
    EXPECT_TRUE(manual.cut.empty());
    EXPECT_TRUE(manual.handler.createTransaction().has_value());
    EXPECT_EQ(manual.cut.size(), 1u);
}

TEST_F(BatchingTest, UnloggedChangesAreAppliedOnly) {
    // The false keeps the change out of the log. It reaches the stored record, but there is
    // nothing to cut and no window to start.
    bed.handler.applyChange(changes::updateTournament(testing::kTestTournament, {{"name", "Replayed"}}), false);
    EXPECT_EQ(bed.database.tournaments.findById(testing::kTestTournament).name, "Replayed");
    EXPECT_TRUE(bed.handler.changeLog().empty());
    EXPECT_EQ(bed.scheduler.pendingTimers(), 0u);
}

TEST_F(BatchingTest, ResetForgetsTheLogsAndTheLastTransactionButKeepsTheName) {
    addSingles();
    bed.scheduler.advanceBy(100);
    bed.handler.prepareTransaction("NEXT");
    addSingles("Doubles");
    // Doubles is still in the batch and is dropped with it, while the declared name stays and goes
    // to the next transaction. The number falls back to -1, so counting restarts at 0.
    bed.handler.reset();

    EXPECT_EQ(bed.scheduler.pendingTimers(), 0u);
    EXPECT_TRUE(bed.handler.changeLog().empty());
    EXPECT_EQ(bed.handler.lastTransactionNumber(), -1);
    EXPECT_EQ(bed.handler.lastTransactionTimestamp(), -1);
    EXPECT_FALSE(bed.handler.lastInternalId().has_value());
    EXPECT_EQ(bed.handler.declaredName(), "NEXT");

    addSingles("Triples");
    const auto restarted = bed.handler.createTransaction();
    ASSERT_TRUE(restarted.has_value());
    EXPECT_EQ(restarted->number, 0);
    EXPECT_EQ(restarted->name, "NEXT");
    EXPECT_EQ(kindsOf(*restarted), Texts{"ADD_DISCIPLINE"});
    EXPECT_EQ(bed.handler.getTransactionLog().size(), 1u);
    // Transactions not yet collected survive the reset.
    EXPECT_EQ(bed.handler.getNewTransactions(false).size(), 2u);
}

TEST_F(BatchingTest, CuttingWithoutATournamentFailsAndKeepsTheBatch) {
    // This bed stores no tournament. Courts can be added without one, which gives a batch that
    // cannot be cut.
    testing::WriterTestBed empty;
    Court court;
    court.id = CourtId("c1");
    court.name = "1";
    empty.writer.addCourts({court});
    EXPECT_THROW(empty.handler.createTransaction(), NoTournamentError);
    try {
        empty.handler.createTransaction();
    } catch (const NoTournamentError& error) {
        EXPECT_STREQ(error.what(), "No tournamentId set");
    }
    // The timer cannot hand the failure to anyone: it is logged, and the batch
    // waits.
    empty.writer.addCourts({court});
    EXPECT_NO_THROW(empty.scheduler.advanceBy(100));
    // One line for two calls of addCourts(), because the second change restarted the window of the
    // first.
    EXPECT_EQ(empty.logs.consoleLines().size(), 1u);
    // One change from each addCourts() call. Neither the two requested cuts nor the one by the
    // timer may take anything out of the batch when they fail.
    EXPECT_EQ(empty.handler.changeLog().size(), 2u);
    EXPECT_TRUE(empty.cut.empty());
}

}  // namespace
}  // namespace qor

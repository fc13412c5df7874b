/*
 * Checks the rule that holds the chain of transactions together: a new transaction names the
 * internal id of the last one, so a last transaction with a number but no id cannot be followed.
 * setTransactionState() refuses such a state, while recordReplayedTransaction() takes it over from
 * a replayed transaction. From then on writer operations and cuts fail with TransactionStateError
 * until a state with an id is set, and a waiting batch is kept until then.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/changes/ChangeBuilders.h"
#include "engine/tests/writer/WriterTestBed.h"
#include "engine/transactions/TransactionErrors.h"

namespace qor {
namespace {

// A state to hand to setTransactionState() and whether it must be accepted. The number -1 stands
// for no transaction so far.
struct StateCase {
    std::int64_t number;
    std::optional<std::string> internalId;
    bool accepted;
};

TEST(TransactionStateTest, ANumberedStateNeedsAnInternalId) {
    // With -1 there is nothing to be based on, so the id may be absent, empty or given. From 0
    // upwards it is required: 0 and 41 pass with an id and are refused without one, and an empty
    // id counts as none.
    const StateCase cases[] = {
        {-1, std::nullopt, true},    {-1, std::string(), true},    {-1, std::string("x"), true},
        {0, std::string("x"), true}, {41, std::string("x"), true}, {0, std::nullopt, false},
        {0, std::string(), false},   {41, std::nullopt, false},
    };
    for (const StateCase& state : cases) {
        testing::WriterTestBed bed;
        // A known earlier state makes a partial change visible: after a refusal the number must
        // still be 3 and the id still the old one.
        bed.handler.setTransactionState(3, 30, std::string("before"));
        if (state.accepted) {
            bed.handler.setTransactionState(state.number, 77, state.internalId);
            EXPECT_EQ(bed.handler.lastTransactionNumber(), state.number);
            EXPECT_EQ(bed.handler.lastTransactionTimestamp(), 77);
        } else {
            EXPECT_THROW(bed.handler.setTransactionState(state.number, 77, state.internalId), TransactionStateError)
                << state.number;
            EXPECT_EQ(bed.handler.lastTransactionNumber(), 3);
            EXPECT_EQ(bed.handler.lastInternalId(), "before");
        }
    }
}

// A replayed transaction may carry an empty internal id; cutting after it would
// start a second transaction 0.
class UnchainableStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        bed.storeTournament();
        // Number 5 with an empty id is the pair that setTransactionState() would refuse.
        Transaction replayed =
            Transaction::cut(testing::kTestTournament, 1600000000000, {}, 5, std::string("four"), "SAVE", "");
        bed.handler.recordReplayedTransaction(replayed);
    }

    testing::WriterTestBed bed;
};

TEST_F(UnchainableStateTest, TheNextWriterOperationFailsAndRecordsNothing) {
    EXPECT_THROW(
        bed.writer.addDiscipline(testing::kTestTournament, testing::disciplineFields("Singles", EntryType::Single)),
        TransactionStateError);
    // The failure must leave neither a record nor a log entry nor a timer, or the store would hold
    // a discipline that no transaction could ever report.
    EXPECT_TRUE(bed.database.disciplines.findAll(testing::kTestTournament).empty());
    EXPECT_TRUE(bed.handler.changeLog().empty());
    EXPECT_EQ(bed.scheduler.pendingTimers(), 0u);
}

TEST_F(UnchainableStateTest, APendingBatchIsNeverCutSilently) {
    // Calling applyChange() directly gets past the refusal that a writer operation meets, so a
    // batch is pending although it cannot be cut.
    bed.handler.applyChange(changes::updateTournament(testing::kTestTournament, {{"name", "Cup"}}));
    EXPECT_NO_THROW(bed.scheduler.advanceBy(100));
    EXPECT_TRUE(bed.cut.empty());
    // The timer has no caller to throw to, so its failure becomes one log line and the change
    // stays in the batch.
    EXPECT_EQ(bed.logs.consoleLines().size(), 1u);
    EXPECT_EQ(bed.handler.changeLog().size(), 1u);
    try {
        bed.handler.createTransaction();
        ADD_FAILURE() << "cut after an unchainable state";
    } catch (const TransactionStateError& error) {
        EXPECT_STREQ(error.what(),
                     "Cannot record changes: the last transaction (5) has no "
                     "internal id to base the next one on");
    }
    // Both calls cut the pending batch before they answer, so they fail for the same reason as
    // createTransaction().
    EXPECT_THROW(bed.handler.getNewTransactions(false), TransactionStateError);
    EXPECT_THROW(bed.handler.getTransactionLog(), TransactionStateError);

    // Once the state is mended the batch continues the chain.
    bed.handler.setTransactionState(5, 1600000000000, std::string("five"));
    const auto transaction = bed.handler.createTransaction();
    ASSERT_TRUE(transaction.has_value());
    EXPECT_EQ(transaction->number, 6);
    EXPECT_EQ(transaction->basedOn, "five");
}

TEST_F(UnchainableStateTest, ABatchWithoutLastingChangesNeedsNoChain) {
    StandingsRow row;
    row.id = "g1_e1";
    row.entryId = EntryId("e1");
    row.groupId = GroupId("g1");
    // Standings do not enter a transaction, so nothing would need the missing id. The cut gives no
    // transaction and does not throw.
    bed.handler.applyChange(changes::updateStandings({row}));
    EXPECT_FALSE(bed.handler.createTransaction().has_value());
}

TEST(ReplayedTransactionTest, BecomesTheLastTransactionAndJoinsTheLogOnly) {
    testing::WriterTestBed bed;
    Transaction replayed = Transaction::cut(testing::kTestTournament, 1600000000000, {}, 2, std::nullopt, "X", "two");
    bed.handler.recordReplayedTransaction(replayed);
    // Takes the id away altogether, which is not the same as an empty one: the handler then uses
    // the timestamp as text, 1600000000000, so this transaction can be followed.
    replayed.internalId.reset();
    replayed.number = 3;
    bed.handler.recordReplayedTransaction(replayed);
    EXPECT_EQ(bed.handler.lastTransactionNumber(), 3);
    EXPECT_EQ(bed.handler.lastInternalId(), "1600000000000");
    EXPECT_EQ(bed.handler.getTransactionLog().size(), 2u);
    // Replayed transactions are known already, so they join the log but are not handed out as new
    // ones.
    EXPECT_TRUE(bed.handler.getNewTransactions(false).empty());
    EXPECT_TRUE(bed.cut.empty());
}

}  // namespace
}  // namespace qor

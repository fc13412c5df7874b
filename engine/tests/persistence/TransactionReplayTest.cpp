/*
 * Replays transactions recorded on one device into a second one that starts empty, and checks
 * which are applied, skipped, refused or forced through. SetUp records a tournament on the source
 * and keeps its log; the tests feed that log, or altered copies of it, to the replica and then
 * read the replica's change handler, database and console lines. A transaction has to carry the
 * next number and build on the last internal id, so most tests first replay the three opening
 * transactions, numbered 0 to 2. Both devices share one fake scheduler and one lock, which lets a
 * test hold the lock and step the clock by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/changes/ChangeBuilders.h"
#include "engine/lock/LockTimeoutError.h"
#include "engine/persistence/TransactionSequenceError.h"
#include "engine/store/AlreadyExistsError.h"
#include "engine/tests/persistence/PersistenceTestBed.h"

namespace qor {
namespace {

using testing::await;
using testing::Device;
using testing::kTestTournament;

// A copy of a recorded transaction that claims another place in the chain.
Transaction placedAt(Transaction transaction, std::int64_t number, std::optional<std::string> basedOn,
                     const std::string& internalId) {
    transaction.number = number;
    transaction.basedOn = std::move(basedOn);
    transaction.internalId = internalId;
    // The key is built from the number and the internal id, so it is made again once both are set;
    // otherwise the copy would still carry the key of the recorded transaction.
    transaction.id = transactionKey(transaction.tournamentId, number, internalId);
    return transaction;
}

// Builds a transaction from changes of the test's own choosing. The changes are turned into JSON
// first because that is the form a transaction stores, and the fixed timestamp keeps the result
// the same on each run.
Transaction transactionOf(std::vector<Change> changes, std::int64_t number, std::optional<std::string> basedOn,
                          const std::string& internalId) {
    std::vector<Json> stored;
    for (const Change& change : changes) stored.push_back(change.toJson());
    return Transaction::cut(kTestTournament, 1700000000000, std::move(stored), number, std::move(basedOn), "REMOTE",
                            internalId);
}

// The id doubles as the name, so a test needs one word per discipline. Callers pass the JSON
// through Change::fromJson, which gives them a change read back from its stored form.
Json disciplineChange(const std::string& id) {
    Discipline discipline;
    discipline.id = DisciplineId(id);
    discipline.tournamentId = kTestTournament;
    discipline.name = id;
    return changes::addDiscipline(discipline).toJson();
}

class TransactionReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoggerFactory::setLogLevel("debug");
        testing::recordTournament(scheduler, source);
        log = source.persistence.createTransaction();
        // A fatal check: with fewer than three transactions the copy below would read past the end
        // of the log.
        ASSERT_GE(log.size(), 3u);
        first3.assign(log.begin(), log.begin() + 3);
    }

    // Gives true when the transaction was applied and false when it was skipped as known. A
    // refusal or a failing change comes out of await as an exception.
    bool replay(const Transaction& transaction, ReplayOptions options = {}) {
        return await(scheduler, replica.persistence.replayTransaction(transaction, options));
    }

    // Only the named error type is caught, so an exception of another type leaves the helper and
    // fails the test. The message is copied into a string because the text belongs to the
    // exception object.
    template <class Error>
    std::string failureOf(const Transaction& transaction, ReplayOptions options = {}) {
        try {
            replay(transaction, options);
        } catch (const Error& error) {
            return error.what();
        }
        return "";
    }

    // Looks for a part of a line, so callers can leave out what surrounds the message. Lines from
    // earlier steps of the same test count as well.
    bool logged(const std::string& text) const {
        for (const auto& line : logs.consoleLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    ChangeHandler& handler() { return replica.persistence.changeHandler; }

    // Declared first because the log scope, the lock and both devices are built on it; members are
    // destroyed in reverse order, so it also outlives them.
    testing::FakeScheduler scheduler;
    testing::LoggerFactoryScope logs{scheduler};
    ResourceLock lock{scheduler};
    Device source{scheduler, lock};
    Device replica{scheduler, lock};
    std::vector<Transaction> log;
    std::vector<Transaction> first3;
};

TEST_F(TransactionReplayTest, TransactionsInOrderAreAppliedAndAKnownOneIsSkipped) {
    for (const Transaction& transaction : first3) EXPECT_TRUE(replay(transaction));
    EXPECT_EQ(handler().lastTransactionNumber(), 2);
    EXPECT_EQ(handler().lastInternalId(), first3[2].internalId);
    EXPECT_EQ(handler().lastTransactionTimestamp(), first3[2].timestamp);
    EXPECT_EQ(handler().getTransactionLog().size(), 3u);
    EXPECT_TRUE(handler().getNewTransactions(false).empty());

    // Numbers 1 and 2 are not above the last number 2, and both transactions are already part of
    // the replica's chain. They are skipped with a plain false, and the log keeps its three
    // entries.
    EXPECT_FALSE(replay(first3[1]));
    EXPECT_FALSE(replay(first3[2]));
    EXPECT_TRUE(logged("[t1] Skipped transaction 1: this.tournament has a higher or same revision"));
    EXPECT_EQ(handler().getTransactionLog().size(), 3u);
}

TEST_F(TransactionReplayTest, AWholeLogRebuildsTheSameStore) {
    await(scheduler, replica.persistence.replayTransactions(log));
    EXPECT_EQ(replica.dumpText(), source.dumpText());
}

TEST_F(TransactionReplayTest, ASecondTransactionOfTheSameNumberIsNotTheNextOne) {
    for (const Transaction& transaction : first3) replay(transaction);
    // Carries the changes of log[3] but claims number 2, based on transaction 1. It shares the
    // last number yet has another internal id, so it is neither a known transaction nor the next
    // one.
    const Transaction rival = placedAt(log[3], 2, first3[1].internalId, "rival-two");
    const std::string message = "Transaction number 2 is not the next transaction. Last transaction number was 2";

    EXPECT_EQ(failureOf<TransactionSequenceError>(rival), message);
    EXPECT_EQ(handler().lastInternalId(), first3[2].internalId);
    // No match has been stored, which shows that the number is checked before any change is
    // applied.
    EXPECT_TRUE(replica.database.matches.findAll(kTestTournament).empty());

    // With force the same message is logged instead of thrown and the changes are applied. The
    // last number stays 2, while the last internal id moves on to the rival, so a follower would
    // have to be based on that.
    EXPECT_TRUE(replay(rival, {.force = true}));
    EXPECT_TRUE(logged(message));
    EXPECT_EQ(handler().lastTransactionNumber(), 2);
    EXPECT_EQ(handler().lastInternalId(), "rival-two");
    EXPECT_EQ(replica.database.matches.findAll(kTestTournament).size(), 2u);
}

TEST_F(TransactionReplayTest, TheNextTransactionMustBeBasedOnTheLastOneUnlessItNamesNone) {
    for (const Transaction& transaction : first3) replay(transaction);
    // The number 3 is right here, so it is the wrong base alone that causes the refusal.
    EXPECT_EQ(failureOf<TransactionSequenceError>(placedAt(log[3], 3, "somebody-else", "three")),
              "Transaction 3 is not based on the last transaction");
    EXPECT_EQ(handler().lastTransactionNumber(), 2);

    // A transaction without a base skips the comparison with the last internal id; the number
    // still has to fit.
    EXPECT_TRUE(replay(placedAt(log[3], 3, std::nullopt, "three")));
    EXPECT_EQ(handler().lastTransactionNumber(), 3);
}

TEST_F(TransactionReplayTest, ALaterNumberIsAGapEvenWhenItIsBasedOnTheLast) {
    for (const Transaction& transaction : first3) replay(transaction);
    // After number 2 only 3 can follow. Number 5 is refused although its base is correct, and the
    // message is the one used for a repeated number.
    EXPECT_EQ(failureOf<TransactionSequenceError>(placedAt(log[3], 5, first3[2].internalId, "five")),
              "Transaction number 5 is not the next transaction. Last transaction number was 2");
}

TEST_F(TransactionReplayTest, AFailingChangeStopsTheTransactionUnlessForced) {
    for (const Transaction& transaction : first3) replay(transaction);
    // The entry p1 is already in the store after the first three transactions, so the middle
    // change fails. The disciplines around it show how far the replay got.
    const Transaction failing =
        transactionOf({Change::fromJson(disciplineChange("before")), changes::addEntry(testing::playerEntry("p1")),
                       Change::fromJson(disciplineChange("after"))},
                      3, first3[2].internalId, "three");

    EXPECT_EQ(failureOf<store::AlreadyExistsError>(failing), "Entry (p1) already exists");
    EXPECT_TRUE(logged("Error while applying change ADD_ENTRY from transaction 3"));
    // Applied before the failure stays applied; the transaction is not recorded.
    EXPECT_TRUE(replica.database.disciplines.findById(DisciplineId("before")).has_value());
    EXPECT_FALSE(replica.database.disciplines.findById(DisciplineId("after")).has_value());
    EXPECT_EQ(handler().lastTransactionNumber(), 2);

    // Puts the store back to where the first attempt began, so the forced run starts from the same
    // state. It then goes on past the failing entry, adds the last discipline and records number
    // 3.
    replica.database.disciplines.remove(DisciplineId("before"));
    EXPECT_TRUE(replay(failing, {.force = true}));
    EXPECT_TRUE(logged("Error while applying change ADD_ENTRY from transaction 3 Entry (p1) already exists"));
    EXPECT_TRUE(replica.database.disciplines.findById(DisciplineId("after")).has_value());
    EXPECT_EQ(handler().lastTransactionNumber(), 3);
}

TEST_F(TransactionReplayTest, ReplayedChangesNeverJoinANewTransaction) {
    replay(first3[0]);
    // Replayed changes stay out of the log of local changes, so there is nothing to cut a new
    // transaction from. Otherwise a device would send out again what it had just received.
    EXPECT_TRUE(handler().changeLog().empty());
    EXPECT_FALSE(handler().createTransaction().has_value());
}

TEST_F(TransactionReplayTest, EmissionAnnouncesTheTransactionAndStartsTheStandings) {
    std::vector<std::int64_t> announced;
    const Subscription watching =
        handler().transactionStream.subscribe([&](const Transaction& t) { announced.push_back(t.number); });
    // Transaction 0 is replayed silently and transaction 1 with the default options, so number 1
    // alone reaches both the subscriber and the standings.
    replay(first3[0], {.emit = false});
    replay(first3[1]);
    EXPECT_EQ(announced, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(replica.standings.afterTransactions, (std::vector<std::int64_t>{1}));
}

TEST_F(TransactionReplayTest, AFailingStandingsRecalculationIsLoggedAndKeepsTheTransaction) {
    replica.standings.failure = "no standings today";
    EXPECT_TRUE(replay(first3[0]));
    // Runs whatever is still pending, so that the failure of the recalculation has reached the log
    // before it is looked for. The replay itself has already answered true.
    scheduler.runUntilIdle();
    EXPECT_TRUE(logged("Recalculating standings failed: no standings today"));
    EXPECT_EQ(handler().lastTransactionNumber(), 0);
}

TEST_F(TransactionReplayTest, ReplayWaitsForTheTournamentsLockAndGivesUpAfterFiveSeconds) {
    auto held = lock.acquireLock(kTestTournament.str());
    scheduler.runUntilIdle();
    auto waiting = replica.persistence.replayTransaction(first3[0]);
    // Stops one millisecond short of the limit, where the replay must still be waiting and must
    // not have written anything. The single millisecond added afterwards reaches the limit
    // exactly.
    scheduler.advanceBy(PersistenceService::kReplayLockTimeoutMs - 1);
    EXPECT_TRUE(waiting.isPending());
    EXPECT_TRUE(replica.database.tournaments.findAll().empty());
    scheduler.advanceBy(1);
    ASSERT_TRUE(waiting.isRejected());
    try {
        std::rethrow_exception(waiting.error());
    } catch (const LockTimeoutError& error) {
        EXPECT_STREQ(error.what(), "Timeout waiting for lock on resource t1");
    }
    // The lock's value is the function that releases it. Once it is called, the transaction that
    // timed out can be replayed normally.
    held.value()();
    EXPECT_TRUE(replay(first3[0]));
}

TEST_F(TransactionReplayTest, AListStopsAtItsFirstFailure) {
    // The order is 0, 2, 1. Number 0 is applied, number 2 is refused because 1 is due, and number
    // 1 is not tried although it would fit, so the last number stays 0.
    const std::vector<Transaction> broken = {first3[0], first3[2], first3[1]};
    EXPECT_THROW(await(scheduler, replica.persistence.replayTransactions(broken)), TransactionSequenceError);
    EXPECT_EQ(handler().lastTransactionNumber(), 0);
}

}  // namespace
}  // namespace qor

/*
 * Drives the persistence service of one or more simulated devices on a virtual clock and checks
 * what reaches the store, the transaction log, the streams and the standings. A source device
 * records a tournament through its writer, and its log or a dump of it is then loaded, replayed or
 * reloaded on a second device. Equal dump texts show that both ended in the same state. Batches
 * are cut when virtual time passes the batch window, or earlier by a request, a replay or a dump,
 * so where a test advances the clock decides what is still pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dump/ForeignDumpError.h"
#include "engine/persistence/TransactionSequenceError.h"
#include "engine/tests/persistence/PersistenceTestBed.h"
#include "engine/transactions/TransactionErrors.h"

namespace qor {
namespace {

using testing::await;
using testing::Device;
using testing::kTestTournament;
using Numbers = std::vector<std::int64_t>;

Numbers numbersOf(const std::vector<Transaction>& transactions) {
    Numbers numbers;
    for (const Transaction& transaction : transactions) numbers.push_back(transaction.number);
    return numbers;
}

// The scheduler is declared first because the logger scope, the lock and the source device are
// built from it; members are destroyed in reverse order, so it also outlives them.
class PersistenceServiceTest : public ::testing::Test {
protected:
    // The source device's whole log.
    std::vector<Transaction> recordedLog() {
        testing::recordTournament(scheduler, source);
        // The recording ends with a pause longer than the batch window, so nothing is pending
        // here. createTransaction hands over what was cut since its last call, so after this a
        // test gets only newer transactions from the source.
        return source.persistence.createTransaction();
    }

    Discipline addDiscipline(Device& device, const std::string& name) {
        return device.persistence.writer.addDiscipline(kTestTournament,
                                                       testing::disciplineFields(name, EntryType::Single));
    }

    testing::FakeScheduler scheduler;
    testing::LoggerFactoryScope logs{scheduler};
    ResourceLock lock{scheduler};
    Device source{scheduler, lock};
};

TEST_F(PersistenceServiceTest, TheOptionsGiveTheLastTransactionAndTheClock) {
    // A clock given in the options stamps the transactions, while the shared scheduler goes on
    // running the timers. The two hold different times, so the timestamp below shows which one was
    // read.
    testing::FakeScheduler serverClock(1800000000000);
    Device device(scheduler, lock,
                  {.timestampGenerator = &serverClock,
                   .transactionNumber = 41,
                   .transactionTimestamp = 17,
                   .internalId = "forty-one"});
    EXPECT_EQ(device.persistence.getCurrentTransactionNumber(), 41);
    device.persistence.writer.addTournament(Tournament::create(kTestTournament, "foosball", "2024-05-01T10:00:00Z"));
    const std::vector<Transaction> cut = device.persistence.createTransaction();
    // Numbering goes on from the option: after 41 comes 42, and its basedOn is the internal id
    // given for 41. The second call finds nothing new and returns an empty list.
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].number, 42);
    EXPECT_EQ(cut[0].basedOn, "forty-one");
    EXPECT_EQ(cut[0].timestamp, 1800000000000);
    EXPECT_TRUE(device.persistence.createTransaction().empty());
}

TEST_F(PersistenceServiceTest, OptionsWithANumberButNoInternalIdAreRefused) {
    // An absent and an empty id are both refused in the constructor, because the next transaction
    // would have a number to follow but no id to be based on.
    for (const std::optional<std::string>& internalId : {std::optional<std::string>(), std::optional<std::string>("")})
        EXPECT_THROW({ Device device(scheduler, lock, {.transactionNumber = 3, .internalId = internalId}); },
                     TransactionStateError);
}

TEST_F(PersistenceServiceTest, ManualModeCutsOnlyOnRequest) {
    Device device(scheduler, lock, {.manualMode = true});
    device.persistence.writer.addTournament(Tournament::create(kTestTournament, "foosball", "2024-05-01T10:00:00Z"));
    scheduler.advanceBy(1000);
    // The change is still in the change log after the clock has moved on; only the explicit
    // request below turns it into a transaction.
    EXPECT_EQ(device.persistence.changeHandler.changeLog().size(), 1u);
    EXPECT_EQ(device.persistence.createTransaction().size(), 1u);
}

TEST_F(PersistenceServiceTest, LoadingReplaysTheLogSilentlyThenRecalculatesTheStandings) {
    const std::vector<Transaction> log = recordedLog();
    Device device(scheduler, lock);
    // This tournament is not in the log. The equal dump texts at the end prove that loading clears
    // the store before it replays.
    device.database.tournaments.add(Tournament::create(kTestTournament, "left over", "2024-05-01T10:00:00Z"));
    Numbers announced;
    const Subscription watching = device.persistence.changeHandler.transactionStream.subscribe(
        [&](const Transaction& transaction) { announced.push_back(transaction.number); });

    await(scheduler, device.persistence.loadTournament(log));

    // A replayed transaction is not announced on the stream, so it doesn't set off the standings
    // one by one. Loading asks for one recalculation of the whole tournament instead, after the
    // replay.
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(device.standings.afterTransactions.empty());
    EXPECT_EQ(device.standings.tournaments, std::vector<std::string>{"t1"});
    EXPECT_TRUE(device.database.getStreamsEnabled());
    EXPECT_EQ(device.persistence.getCurrentTransactionNumber(), log.back().number);
    EXPECT_EQ(numbersOf(device.persistence.changeHandler.getTransactionLog()), numbersOf(log));
    EXPECT_EQ(device.dumpText(), source.dumpText());
}

TEST_F(PersistenceServiceTest, ViewsStaySilentWhileLoadingAndReadTheLoadedStateWhenTheySubscribe) {
    const std::vector<Transaction> log = recordedLog();
    Device device(scheduler, lock);
    // The same stream object must be handed out, not a copy, so that subscribers of either see the
    // same announcements.
    EXPECT_EQ(&device.persistence.streams.transactionStream(), &device.persistence.changeHandler.transactionStream);
    std::vector<std::size_t> early;
    const Subscription watchingEarly =
        device.persistence.streams.disciplines(kTestTournament)
            .subscribe([&](const std::vector<Discipline>& disciplines) { early.push_back(disciplines.size()); });
    // Lets the first value arrive before the load starts: the store is empty, so the view reports
    // 0 disciplines.
    scheduler.runUntilIdle();

    await(scheduler, device.persistence.loadTournament(log));
    scheduler.advanceBy(1000);
    // A view that was subscribed before the load is not told of the loaded state and still has
    // just its 0. A new subscription is needed to read the one discipline that the log brings.
    EXPECT_EQ(early, std::vector<std::size_t>{0});

    std::vector<std::size_t> late;
    const Subscription watchingLate =
        device.persistence.streams.disciplines(kTestTournament)
            .subscribe([&](const std::vector<Discipline>& disciplines) { late.push_back(disciplines.size()); });
    scheduler.advanceBy(1000);
    EXPECT_EQ(late, std::vector<std::size_t>{1});
}

TEST_F(PersistenceServiceTest, LoadingKeepsStreamsOffWhenTheyWereOff) {
    const std::vector<Transaction> log = recordedLog();
    Device device(scheduler, lock);
    // Loading switches the streams off for its own time and must then restore the earlier setting,
    // not simply switch them on.
    device.persistence.setStreamsEnabled(false);
    await(scheduler, device.persistence.loadTournament(log));
    EXPECT_FALSE(device.database.getStreamsEnabled());
}

// Views would stay silent for good if a failed load left the streams off.
TEST_F(PersistenceServiceTest, AFailedLoadStillSwitchesTheStreamsBackOn) {
    const std::vector<Transaction> log = recordedLog();
    std::vector<Transaction> gap = log;
    // Without its third transaction the log runs 0, 1, 3, 4, 5, so the replay fails at 3, with
    // part of the log already applied.
    gap.erase(gap.begin() + 2);
    Device gapped(scheduler, lock);
    EXPECT_THROW(await(scheduler, gapped.persistence.loadTournament(gap)), TransactionSequenceError);
    EXPECT_TRUE(gapped.database.getStreamsEnabled());

    Device unlucky(scheduler, lock);
    // Here the replay itself succeeds and the failure comes later, from the standings. Both points
    // of failure have to restore the streams, and the error must still reach the caller.
    unlucky.standings.failure = "standings broke";
    try {
        await(scheduler, unlucky.persistence.loadTournament(log));
        FAIL() << "the load did not fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "standings broke");
    }
    EXPECT_TRUE(unlucky.database.getStreamsEnabled());
}

TEST_F(PersistenceServiceTest, AForcedLoadAppliesWhatItCan) {
    std::vector<Transaction> log = recordedLog();
    // The missing transaction, number 2, is the one that adds the entries. A forced load steps
    // over the gap from 1 to 3, so the two matches of number 3 still arrive and the position ends
    // at 5.
    log.erase(log.begin() + 2);
    Device device(scheduler, lock);
    await(scheduler, device.persistence.loadTournament(log, true));
    EXPECT_EQ(device.persistence.getCurrentTransactionNumber(), log.back().number);
    EXPECT_EQ(device.database.matches.findAll(kTestTournament).size(), 2u);
}

// A remote transaction that lands inside the batch window of a local
// operation must not be logged after changes the store saw before it.
TEST_F(PersistenceServiceTest, AReplayCutsThePendingLocalBatchFirst) {
    const std::vector<Transaction> log = recordedLog();
    Device device(scheduler, lock);
    await(scheduler, device.persistence.loadTournament({log[0], log[1]}));
    std::vector<Transaction> announced;
    const Subscription watching = device.persistence.changeHandler.transactionStream.subscribe(
        [&](const Transaction& transaction) { announced.push_back(transaction); });

    // With 0 and 1 loaded, the local discipline waits in an open batch. Moving on by 50 ms keeps
    // it inside the window, so it is the replay, not the timer, that has to cut it.
    const Discipline local = addDiscipline(device, "Local");
    scheduler.advanceBy(50);
    EXPECT_THROW(await(scheduler, device.persistence.replayTransaction(log[2])), TransactionSequenceError);

    // The local change was cut as number 2, based on the loaded number 1. The remote transaction
    // is also number 2 and no longer fits behind it, so it is refused and its entries never reach
    // the store.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].number, 2);
    EXPECT_EQ(announced[0].basedOn, log[1].internalId);
    ASSERT_EQ(announced[0].changes.size(), 1u);
    EXPECT_EQ(announced[0].changes[0].at("discipline").at("_id"), local.id.str());
    EXPECT_TRUE(device.database.entries.findAll().empty());
    // The window of the local batch would end now. Its change has already been cut, so no second
    // transaction may appear.
    scheduler.advanceBy(ChangeHandler::kBatchWindowMs);
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(PersistenceServiceTest, ADumpCarriesThePendingBatchAsItsLastTransaction) {
    const std::vector<Transaction> log = recordedLog();
    addDiscipline(source, "Late");
    // Dumping cuts the pending change first. Otherwise the dump would hold the late discipline but
    // name the transaction before it as its position.
    const TournamentDump dump = source.persistence.dump("3.0.0", "foosball");
    const std::vector<Transaction> cut = source.persistence.createTransaction();
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(dump.transactionNumber, cut[0].number);
    EXPECT_EQ(dump.transactionInternalId, cut[0].internalId);
    EXPECT_EQ(dump.transactionTimestamp, cut[0].timestamp);

    // The replica must not apply the late discipline a second time.
    Device replica(scheduler, lock);
    replica.persistence.reloadFromDump(dump);
    // The result is false because the dump's position already covers this transaction, so the
    // replay applies nothing and the states stay equal.
    EXPECT_FALSE(await(scheduler, replica.persistence.replayTransaction(cut[0])));
    EXPECT_EQ(replica.dumpText(), source.dumpText());
}

TEST_F(PersistenceServiceTest, ADumpBeforeAnyTransactionCarriesNoLogPosition) {
    // Adding straight to the store goes past the writer, so no change is logged and the dump has
    // content but no transaction. Its position is then written as -1, -1 and an empty id.
    source.database.tournaments.add(Tournament::create(kTestTournament, "foosball", "2024-05-01T10:00:00Z"));
    const Json dump = source.persistence.dump("3.0.0", "foosball").toJson();
    EXPECT_EQ(dump.at("transactionNumber"), -1);
    EXPECT_EQ(dump.at("transactionTimestamp"), -1);
    EXPECT_EQ(dump.at("transactionInternalId"), "");
    EXPECT_EQ(dump.at("appVersion"), "3.0.0");
    EXPECT_EQ(dump.at("sport"), "foosball");
}

TEST_F(PersistenceServiceTest, AReplicaReloadedFromADumpFollowsTheLaterTransactions) {
    std::vector<Transaction> log = recordedLog();
    Device replica(scheduler, lock);
    replica.database.tournaments.add(Tournament::create(kTestTournament, "replaced", "2024-05-01T10:00:00Z"));
    // The dump goes through JSON text and back, so a field lost in writing or parsing would show
    // up in the comparison at the end.
    replica.persistence.reloadFromDump(
        TournamentDump::fromJson(parseJson(toJsonText(source.persistence.dump("3.0.0", "foosball").toJson()))));
    EXPECT_EQ(replica.persistence.getCurrentTransactionNumber(), log.back().number);
    // A dump brings the state and the position but not the history. The log is therefore empty,
    // yet the next transaction is still checked against the source's last number.
    EXPECT_TRUE(replica.persistence.changeHandler.getTransactionLog().empty());

    addDiscipline(source, "Later");
    const std::vector<Transaction> later = source.persistence.createTransaction();
    await(scheduler, replica.persistence.replayTransactions(later));
    EXPECT_EQ(replica.dumpText(), source.dumpText());
}

TEST_F(PersistenceServiceTest, ADumpWithoutTransactionsReloadsToNoLastTransaction) {
    source.database.tournaments.add(Tournament::create(kTestTournament, "foosball", "2024-05-01T10:00:00Z"));
    Device replica(scheduler, lock);
    replica.persistence.reloadFromDump(source.persistence.dump("3.0.0", "foosball"));
    EXPECT_EQ(replica.persistence.getCurrentTransactionNumber(), -1);
    // The -1 and the empty id of the dump must turn back into no last transaction. If the empty id
    // were kept as a real one, the next transaction would be based on it instead of starting a
    // chain at number 0.
    EXPECT_FALSE(replica.persistence.changeHandler.lastInternalId().has_value());
    addDiscipline(replica, "First");
    EXPECT_EQ(replica.persistence.createTransaction().at(0).number, 0);
}

TEST_F(PersistenceServiceTest, ABadDumpIsRefusedBeforeAnythingChanges) {
    recordedLog();
    // The replica starts at number 2, and its two changes are cut together as number 3. That gives
    // it a store, a position and a log of one transaction, which a refused dump must leave as they
    // are.
    Device replica(scheduler, lock, {.transactionNumber = 2, .transactionTimestamp = 9, .internalId = "two"});
    replica.persistence.writer.addTournament(Tournament::create(kTestTournament, "foosball", "2024-05-01T10:00:00Z"));
    addDiscipline(replica, "Kept");
    replica.persistence.createTransaction();
    const std::string before = replica.dumpText();

    TournamentDump unchainable = source.persistence.dump("3.0.0", "foosball");
    // The dump keeps its transaction number but loses the id, the same pairing that the options
    // refuse. The second dump can be chained but names another tournament.
    unchainable.transactionInternalId = "";
    EXPECT_THROW(replica.persistence.reloadFromDump(unchainable), TransactionStateError);
    TournamentDump foreign = source.persistence.dump("3.0.0", "foosball");
    foreign.tournamentId = TournamentId("t2");
    EXPECT_THROW(replica.persistence.reloadFromDump(foreign), ForeignDumpError);

    EXPECT_EQ(replica.dumpText(), before);
    EXPECT_EQ(replica.persistence.getCurrentTransactionNumber(), 3);
    EXPECT_EQ(replica.persistence.changeHandler.getTransactionLog().size(), 1u);
}

TEST_F(PersistenceServiceTest, EveryCutTransactionSetsOffTheStandingsAndFailuresOnlyReachTheLog) {
    recordedLog();
    // The recording consists of six batches, and each one cut asks the standings once, in order of
    // number.
    EXPECT_EQ(source.standings.afterTransactions, (Numbers{0, 1, 2, 3, 4, 5}));
    source.standings.failure = "cannot sort";
    addDiscipline(source, "Extra");
    // The timer cuts the batch, and running until idle lets the rejected promise be handled. The
    // transaction keeps its number 6 although the standings failed, and the failure is seen only
    // in the log line.
    scheduler.advanceBy(ChangeHandler::kBatchWindowMs);
    scheduler.runUntilIdle();
    EXPECT_EQ(source.persistence.getCurrentTransactionNumber(), 6);
    bool logged = false;
    for (const auto& line : logs.consoleLines())
        logged = logged || line.find("Recalculating standings failed: cannot sort") != std::string::npos;
    EXPECT_TRUE(logged);

    // The failure is still set, so this request is rejected too. That the await returns normally
    // shows that recalculateStandings keeps the error to itself, unlike loadTournament, which
    // passes it on.
    await(scheduler, source.persistence.recalculateStandings());
    EXPECT_EQ(source.standings.tournaments, std::vector<std::string>{"t1"});
}

TEST_F(PersistenceServiceTest, InitEmptiesTheStoreAndForgetsTheLog) {
    recordedLog();
    source.persistence.init();
    EXPECT_TRUE(source.database.tournaments.findAll().empty());
    EXPECT_TRUE(source.database.matches.findAll(kTestTournament).empty());
    // The position goes back to -1 along with the log, so the next transaction would start a new
    // chain at 0.
    EXPECT_EQ(source.persistence.getCurrentTransactionNumber(), -1);
    EXPECT_TRUE(source.persistence.changeHandler.getTransactionLog().empty());
}

TEST_F(PersistenceServiceTest, ABatchNameIsPassedToTheHandler) {
    // The name is set before the writer is used and belongs to the batch that is cut next.
    source.persistence.prepareTransaction("CREATE_TOURNAMENT");
    source.persistence.writer.addTournament(Tournament::create(kTestTournament, "foosball", "2024-05-01T10:00:00Z"));
    EXPECT_EQ(source.persistence.createTransaction().at(0).name, "CREATE_TOURNAMENT");
    EXPECT_EQ(&source.persistence.getInternalStore(), &source.database.getInternalStore());
}

}  // namespace
}  // namespace qor

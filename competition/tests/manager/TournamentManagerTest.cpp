/*
 * Runs whole manager operations against a store on a test bed with virtual time: setup, play,
 * seeding a second stage, failures, locking and the meta summary. The fixture owns the bed and the
 * manager. Most tests begin with setUp, which takes a tournament as far as checked-in entries,
 * then start the stage and save results through the manager. State is read back through the
 * persistence reader, and dumps compared as text decide whether two stores are equal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/manager/TournamentManager.h"
#include "competition/seeding/SeedingService.h"
#include "competition/tests/lifecycle/FlowTestBed.h"
#include "engine/errors/CoreErrors.h"
#include "engine/json/JsonText.h"
#include "engine/lock/LockTimeoutError.h"

namespace qor {
namespace {

using testing::FlowTestBed;
using testing::kTestTournament;

// A result of one encounter with a single set, so won(7, 3) is a win for the left side and won(3,
// 7) would be one for the right.
std::vector<EncounterResult> won(int left, int right) {
    return {{{left, right}}};
}

// Numbering starts at p1 each time, so a longer list repeats the shorter one: players(6) holds the
// same four as players(4) plus two new ones.
std::vector<Entry> players(int count) {
    std::vector<Entry> entries;
    for (int number = 1; number <= count; ++number)
        entries.push_back(testing::playerEntry("p" + std::to_string(number)));
    return entries;
}

class TournamentManagerTest : public ::testing::Test {
protected:
    // The manager is handed the bed's persistence, lock and random source, so a test that takes
    // the bed's lock competes with the manager's own operations.
    TournamentManagerTest() : manager(kTestTournament, bed.persistence, bed.lock, bed.random) {}

    // A table soccer tournament with one discipline whose stage plays the mode, entries checked in.
    StageId setUp(const std::string& mode, int entries, int courts) {
        // The order matters: the discipline belongs to a tournament, and the entries need the id
        // of the discipline. The caller gets the id of the one stage created along with the
        // discipline, which is not started yet.
        bed.await(manager.createTournament("table_soccer"));
        const Discipline discipline = bed.await(manager.addDisciplineWithStage(
            "Singles", "S", "Qualification", EntryType::Single, mode, StageOptions::defaults().toJson(),
            StandingsConfig{}.toJson()));
        disciplineId = discipline.id;
        bed.await(manager.prepareForCheckIn(courts));
        bed.await(manager.addEntriesToDiscipline(players(entries), disciplineId));
        return bed.persistence.reader.stagesByDiscipline(disciplineId).front().id;
    }

    // Plays every match on a court, left side winning, until no court holds one.
    int playCourts() {
        int played = 0;
        for (;;) {
            // The list is read again on each pass, since saving a result takes a match off its
            // court and may let a waiting one take its place. The loop ends only if each save does
            // free the court.
            const std::vector<ActiveMatch> active = bed.persistence.reader.activeMatchesByTournament(kTestTournament);
            if (active.empty()) return played;
            bed.await(manager.saveMatchResult(active.front().matchId, won(7, 3), true));
            ++played;
        }
    }

    std::string dumpText() { return toJsonText(bed.persistence.dump("3.0.0", "table_soccer").toJson()); }

    // Declared before the manager because members are built in declaration order and the manager's
    // constructor uses the bed.
    FlowTestBed bed;
    TournamentManager manager;
    DisciplineId disciplineId;
};

TEST_F(TournamentManagerTest, ASwissStageSeedsAnEliminationAndTheLogReplaysToTheSameStore) {
    const StageId swiss = setUp("swiss", 8, 4);
    bed.await(manager.startStages({swiss}, {.skipGroupCreation = true}));
    EXPECT_EQ(bed.persistence.reader.tournamentState(kTestTournament), TournamentState::Running);
    // Eight entries make four matches, and four courts take them at once.
    EXPECT_EQ(bed.persistence.reader.activeMatchesByTournament(kTestTournament).size(), 4u);
    EXPECT_EQ(playCourts(), 4);
    // Starting the stage has already drawn the first round, so counting from 1 adds two more and
    // the stage plays three rounds of four matches.
    for (int round = 1; round < 3; ++round) {
        bed.await(manager.newRound(swiss));
        EXPECT_EQ(playCourts(), 4) << "round " << round;
    }

    SeedRequest request;
    request.mode = "elimination";
    // Only places 1 to 4 go on, which gives a bracket of two semi-finals, a final and a
    // third-place match.
    request.fromPlace = 1;
    request.toPlace = 4;
    request.entrySeedingMode = EntrySeedingMode::Elimination;
    request.options = StageOptions::defaults();
    const SeedResult seeded = SeedingService(bed.persistence.reader, bed.random, swiss).getSeed(request);
    GroupSeed groupSeed{"Finals", "elimination", StageOptions::defaults(), seeded.seed, {}};
    const Stage finals = bed.await(manager.createStageFromSeeds(disciplineId, "Finals", StandingsConfig{}.toJson(), {groupSeed}));
    bed.await(manager.startStages({finals.id}, {.skipGroupCreation = true}));
    // Nobody ends the swiss stage explicitly; starting the finals does it.
    EXPECT_EQ(bed.persistence.reader.stageById(swiss).state, StageState::Finished);
    EXPECT_EQ(playCourts(), 4);  // semi-finals, third place and final
    bed.await(manager.endTournament());
    EXPECT_EQ(bed.persistence.reader.tournamentState(kTestTournament), TournamentState::Finished);

    // Taken after the tournament has ended, so the log covers the whole run. The second bed gets
    // nothing but this log, and equal dumps show that the log alone is enough to rebuild the
    // store.
    const std::vector<Transaction> log = bed.persistence.changeHandler.getTransactionLog();
    FlowTestBed replayed;
    replayed.await(replayed.persistence.loadTournament(log));
    EXPECT_EQ(toJsonText(replayed.persistence.dump("3.0.0", "table_soccer").toJson()), dumpText());
}

TEST_F(TournamentManagerTest, AFailedOperationLeavesStoreAndLogAsTheyWere) {
    setUp("swiss", 4, 2);
    // Ending the tournament makes the check-in below fail because of the tournament's state, while
    // the other two calls fail on ids that do not exist.
    bed.await(manager.endTournament());
    const std::string before = dumpText();
    const std::size_t logged = bed.persistence.changeHandler.getTransactionLog().size();

    EXPECT_THROW(bed.await(manager.saveMatchResult(MatchId("nope"), won(7, 3), true)), std::runtime_error);
    EXPECT_THROW(bed.await(manager.addEntriesToDiscipline(players(6), disciplineId)), InvalidTournamentStateError);
    EXPECT_THROW(bed.await(manager.deleteStage(StageId("nope"))), std::runtime_error);

    EXPECT_EQ(dumpText(), before);
    EXPECT_EQ(bed.persistence.changeHandler.getTransactionLog().size(), logged);
    // Besides the finished transactions, the change log has to be empty, so no change of a failed
    // call is left there for a later one to pick up.
    EXPECT_TRUE(bed.persistence.changeHandler.changeLog().empty());
}

TEST_F(TournamentManagerTest, ADrawThatFindsNoRoundKeepsOnlyTheGroupFlag) {
    // Two entries allow a single pairing. The first round uses it up, so the next draw has nobody
    // left to pair.
    const StageId swiss = setUp("swiss", 2, 1);
    bed.await(manager.startStages({swiss}, {.skipGroupCreation = true}));
    playCourts();
    const std::string before = dumpText();
    EXPECT_THROW(bed.await(manager.newRound(swiss)), NoNewRoundPossibleError);
    const Group group = bed.persistence.reader.groupsByStage(swiss).front();
    EXPECT_EQ(group.noNewRoundPossible, true);
    const std::vector<Transaction> log = bed.persistence.changeHandler.getTransactionLog();
    // Although the call throws, it leaves a transaction behind. Its single change is the flag on
    // the group, which must survive the failure.
    EXPECT_EQ(log.back().name, "NEW_ROUND");
    EXPECT_EQ(log.back().changes.size(), 1u);
}

TEST_F(TournamentManagerTest, OperationsRunInCallOrderAndAWaiterTimesOut) {
    // With no courts, neither match is put on one, and the results below are saved for matches
    // that are still open.
    const StageId swiss = setUp("swiss", 4, 0);
    bed.await(manager.startStages({swiss}, {.skipGroupCreation = true}));
    const std::vector<Match> matches = bed.persistence.reader.matchesByStage(swiss);
    ASSERT_EQ(matches.size(), 2u);
    // Both operations are started before either is awaited, and the later one is awaited first.
    // The reset yields Open and the save still yields Played, so the order comes from the calls
    // and not from the awaiting.
    Promise<Match> first = manager.saveMatchResult(matches[0].id, won(7, 1), true);
    Promise<Match> second = manager.resetMatch(matches[0].id);
    EXPECT_EQ(bed.await(second).state, MatchState::Open);
    EXPECT_EQ(bed.await(first).state, MatchState::Played);

    // The lock is taken under the tournament's id, the key the manager's operations wait for.
    // Running the scheduler until idle makes sure it is held before the next save asks for it.
    Promise<ReleaseFunction> holder = bed.lock.acquireLock(kTestTournament.str());
    bed.scheduler.runUntilIdle();
    Promise<Match> waiting = manager.saveMatchResult(matches[1].id, won(7, 1), true);
    bed.scheduler.advanceBy(5001);
    // Must hold before error() is read below. The rejected save has never run, which is why its
    // match is still Open.
    ASSERT_TRUE(waiting.isRejected());
    EXPECT_THROW(std::rethrow_exception(waiting.error()), LockTimeoutError);
    EXPECT_EQ(bed.persistence.reader.matchById(matches[1].id).state, MatchState::Open);
    // value() yields the release function and the second pair of parentheses runs it, giving the
    // lock back before the fixture goes away.
    holder.value()();
}


TEST_F(TournamentManagerTest, TheMetaSummaryCountsAndHashesAndOrphansLeaveWithTheirLastAssignment) {
    setUp("swiss", 4, 0);
    const Json meta = manager.getMeta("table_soccer");
    EXPECT_EQ(meta["numPlayers"], 4);
    EXPECT_EQ(meta["stage"], 1);
    EXPECT_EQ(meta["disciplines"][0]["modes"], Json::array({"swiss"}));
    // Only the length of the hash is pinned, so the test does not depend on the exact content that
    // is hashed.
    EXPECT_EQ(meta["hash"].get<std::string>().size(), 40u);

    bed.await(manager.removeEntryFromDiscipline(EntryId("p4"), disciplineId));
    // p4 was entered in this one discipline only. Losing that assignment removes the entry from
    // the store itself, and the player count drops from 4 to 3.
    EXPECT_FALSE(bed.persistence.reader.entryOrNullById(EntryId("p4")).has_value());
    EXPECT_EQ(manager.getMeta("table_soccer")["numPlayers"], 3);
}

}  // namespace
}  // namespace qor

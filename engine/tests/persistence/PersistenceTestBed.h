#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/lock/ResourceLock.h"
#include "engine/persistence/PersistenceService.h"
#include "engine/persistence/StandingsRecalculation.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/tests/writer/WriterTestBed.h"

namespace qor::testing {

// Records what the persistence service asks of the standings; fails every
// request while `failure` is set.
class RecordingStandings final : public StandingsRecalculation {
public:
    explicit RecordingStandings(Scheduler& scheduler) : scheduler_(scheduler) {}

    Promise<void> recalculateFromTransaction(PersistenceService&, const Transaction& transaction) override {
        // The number is noted before the outcome is chosen, so a request that fails is recorded as
        // well.
        afterTransactions.push_back(transaction.number);
        return outcome();
    }
    Promise<void> recalculateTournament(PersistenceService&, const TournamentId& tournamentId) override {
        tournaments.push_back(tournamentId.str());
        return outcome();
    }

    std::vector<std::int64_t> afterTransactions;
    std::vector<std::string> tournaments;
    std::optional<std::string> failure;

private:
    // A failure is delivered as a rejected promise, not thrown, so callers meet it where they
    // handle the promise. It is read at each request, so a test can set it midway.
    Promise<void> outcome() {
        if (failure) return Promise<void>::rejected(scheduler_, std::make_exception_ptr(std::runtime_error(*failure)));
        return Promise<void>::resolved(scheduler_);
    }

    Scheduler& scheduler_;
};

// One device's tournament: a store and its persistence service, stamped by
// the shared virtual clock unless the options bring a clock of their own.
struct Device {
    // Members are built in the order of their declaration, not of this list. The service comes
    // last because it is given the random source, the store and the standings.
    Device(FakeScheduler& scheduler, ResourceLock& lock, PersistenceOptions options = {},
           std::vector<std::uint8_t> randomBytes = countingBytes())
        : random(std::move(randomBytes)),
          standings(scheduler),
          persistence(database, withClock(std::move(options), scheduler), scheduler, random, lock, standings) {}

    SequenceRandomSource random;
    TournamentDatabase database{kTestTournament, true};
    RecordingStandings standings;
    PersistenceService persistence;

    // Not a pure read: dump cuts a pending batch, so calling this can add a transaction to the
    // log.
    std::string dumpText() { return toJsonText(persistence.dump("3.0.0", "foosball").toJson()); }

private:
    static PersistenceOptions withClock(PersistenceOptions options, const Clock& clock) {
        // Only the address is kept, so a clock from the options has to live as long as the device.
        if (options.timestampGenerator == nullptr) options.timestampGenerator = &clock;
        return options;
    }
};

// The tournament a device records through its writer: each step more than the
// batch window after the one before, so each becomes one transaction.
inline void recordTournament(FakeScheduler& scheduler, Device& device) {
    TournamentWriter& writer = device.persistence.writer;
    // The extra 50 ms takes the clock clearly past the end of the window, so changes of two steps
    // can't share a batch.
    const auto step = [&scheduler] { scheduler.advanceBy(ChangeHandler::kBatchWindowMs + 50); };
    writer.addTournament(Tournament::create(kTestTournament, "foosball", toIsoString(scheduler.nowMs())));
    step();
    // The writer's returned records supply the ids for the next calls, so stage, group and round
    // have to follow in this order. All four changes fall into one window and become transaction
    // 1.
    const Discipline discipline = writer.addDiscipline(kTestTournament, disciplineFields("Singles", EntryType::Single));
    const Stage stage = writer.addStage(kTestTournament, {discipline.id}, stageFields("Preliminary Round"));
    const Group group = writer.addGroup(kTestTournament, {discipline.id}, stage.id, groupFields());
    const Round round = writer.addRound(kTestTournament, stage.id, group.id, 0, roundFields(0));
    step();
    writer.addEntriesToDiscipline({playerEntry("p1"), playerEntry("p2"), playerEntry("p3"), playerEntry("p4")},
                                  kTestTournament, discipline.id, stage.id, group.id);
    step();
    writer.addMatches(kTestTournament, stage.id, group.id, round.id, 0,
                      {matchFields("m1", "p1", "p2"), matchFields("m2", "p3", "p4")});
    writer.addCourts({Court{.id = CourtId("c1"), .number = 1, .name = "1"}});
    step();
    // The court and the match come from the step before. The six steps give the numbers 0 to 5,
    // and tests rely on that and on which change each number holds.
    writer.addActiveMatch(CourtId("c1"), MatchId("m1"), true);
    writer.reannounce(EntryId("p2"), MatchId("m1"));
    step();
    writer.updateMatch(MatchId("m2"), {{"state", "played"}, {"points", Json::array({7, 5})}, {"winner", 0}});
    writer.pauseEntry(EntryId("p4"));
    step();
}

}  // namespace qor::testing

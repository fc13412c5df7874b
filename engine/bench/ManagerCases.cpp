#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "competition/manager/TournamentManager.h"
#include "competition/standings/StandingsServiceRecalculation.h"
#include "engine/bench/BenchCase.h"
#include "engine/lock/ResourceLock.h"
#include "engine/persistence/PersistenceService.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"
#include "engine/testing/StoreFixtures.h"

namespace qor::bench {
namespace {

constexpr int kEntries = 128;
constexpr int kRounds = 7;
constexpr int kCourts = 16;

const TournamentId kTournament("qor:t");

// Random bytes from a small linear congruential generator: ids and draws differ.
class CountingRandom final : public RandomSource {
public:
    void fill(std::span<std::uint8_t> bytes) override {
        for (auto& byte : bytes) {
            state_ = state_ * 1664525u + 1013904223u;
            byte = static_cast<std::uint8_t>(state_ >> 24);
        }
    }

private:
    std::uint32_t state_ = 12648430u;
};

// A whole Swiss tournament run through the manager: every result entered on
// its court through saveMatchResult, the courts refilled after each.
void playSwissTournament() {
    testing::FakeScheduler scheduler;
    CountingRandom random;
    TournamentDatabase database{kTournament, true};
    ResourceLock lock(scheduler);
    StandingsServiceRecalculation standings(scheduler);
    PersistenceOptions options;
    options.timestampGenerator = &scheduler;
    PersistenceService persistence(database, options, scheduler, random, lock, standings);
    TournamentManager manager(kTournament, persistence, lock, random);
    const auto await = [&scheduler](const auto& promise) { return testing::await(scheduler, promise); };

    await(manager.createTournament("table_soccer"));
    const Discipline discipline =
        await(manager.addDisciplineWithStage("Singles", "S", "Swiss", EntryType::Single, "swiss",
                                             StageOptions::defaults().toJson(), StandingsConfig{}.toJson()));
    await(manager.prepareForCheckIn(kCourts));
    std::vector<Entry> entries;
    for (int number = 0; number < kEntries; ++number) entries.push_back(testing::playerEntry("qor:p" + std::to_string(number)));
    await(manager.addEntriesToDiscipline(entries, discipline.id));
    const StageId stage = persistence.reader.stagesByDiscipline(discipline.id).front().id;
    await(manager.startStages({stage}, {.skipGroupCreation = true}));
    for (int round = 0; round < kRounds; ++round) {
        if (round > 0) await(manager.newRound(stage));
        int table = 0;
        for (;;) {
            const std::vector<ActiveMatch> active = persistence.reader.activeMatchesByTournament(kTournament);
            if (active.empty()) break;
            const bool leftWins = (table++ + round) % 3 != 0;
            await(manager.saveMatchResult(active.front().matchId, {{{leftWins ? 7 : 4, leftWins ? 5 : 7}}}, true));
        }
    }
    keep(persistence.changeHandler.getTransactionLog().size());
}

}  // namespace

std::vector<BenchCase> managerBenchCases() {
    return {{"manager/swiss-128-entries-7-rounds-16-courts", [] { return std::function<void()>(playSwissTournament); }}};
}

}  // namespace qor::bench

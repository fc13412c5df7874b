/*
 * Runs tournaments through the TournamentManager and times single calls inside them. Each run
 * builds a ManagerBed with its own store, clock and random source, so no tournament sees another's
 * records. The bodies measure chosen calls with the steady clock and write the results into a
 * Figures list shared with the BenchCase, where the driver reads them afterwards. The swiss cases
 * report on every saveMatchResult of a tournament, the append cases on a single
 * addEntriesToDiscipline.
 */
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "boundary/bench/BenchCase.h"
#include "competition/manager/TournamentManager.h"
#include "competition/standings/StandingsServiceRecalculation.h"
#include "engine/lock/ResourceLock.h"
#include "engine/persistence/PersistenceService.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"
#include "engine/testing/StoreFixtures.h"

namespace qor::bench {
namespace {

const TournamentId kTournament("qor:t");

// Random bytes from a small linear congruential generator: ids and draws differ.
class CountingRandom final : public RandomSource {
public:
    // Steps the generator once for each byte and takes the top eight bits, because the low bits of
    // such a generator repeat after short periods. The start state is fixed, so every new bed
    // draws from the same sequence.
    void fill(std::span<std::uint8_t> bytes) override {
        for (auto& byte : bytes) {
            state_ = state_ * 1664525u + 1013904223u;
            byte = static_cast<std::uint8_t>(state_ >> 24);
        }
    }

private:
    std::uint32_t state_ = 12648430u;
};

// Filled by position: {200, 5, 30, true} means 200 entries, 5 rounds, 30 courts and pre-draw on.
struct SwissRun {
    int entries;
    int rounds;
    int courts;
    bool preDraw;
};

PersistenceOptions onTheFakeClock(testing::FakeScheduler& scheduler) {
    PersistenceOptions options;
    options.timestampGenerator = &scheduler;
    return options;
}

// A fresh tournament of its own, run through the manager on a fake clock.
struct ManagerBed {
    template <class T>
    T await(const Promise<T>& promise) {
        return testing::await(scheduler, promise);
    }

    // Members are built from top to bottom and destroyed in reverse. The persistence service needs
    // the five above it, and the manager needs the persistence service, so the order must stay.
    testing::FakeScheduler scheduler;
    CountingRandom random;
    TournamentDatabase database{kTournament, true};
    ResourceLock lock{scheduler};
    StandingsServiceRecalculation standings{scheduler};
    PersistenceService persistence{database, onTheFakeClock(scheduler), scheduler, random, lock, standings};
    TournamentManager manager{kTournament, persistence, lock, random};
};

std::vector<Entry> players(int count) {
    std::vector<Entry> entries;
    for (int number = 0; number < count; ++number)
        entries.push_back(testing::playerEntry("qor:p" + std::to_string(number)));
    return entries;
}

Discipline addSwissDiscipline(ManagerBed& bed, const StageOptions& stageOptions) {
    return bed.await(bed.manager.addDisciplineWithStage("Singles", "S", "Swiss", EntryType::Single, "swiss",
                                                        stageOptions.toJson(), StandingsConfig{}.toJson()));
}

// A whole Swiss tournament run through the manager: every result entered on
// its court through saveMatchResult, the courts refilled after each (drawing
// ahead with pre-draw on). Gives the milliseconds of each saveMatchResult.
std::vector<double> playSwissTournament(const SwissRun& run) {
    ManagerBed bed;
    TournamentManager& manager = bed.manager;
    PersistenceService& persistence = bed.persistence;
    const auto await = [&bed](const auto& promise) { return bed.await(promise); };

    await(manager.createTournament("table_soccer"));
    // The options must be complete before addSwissDiscipline, which turns them into JSON.
    StageOptions stageOptions = StageOptions::defaults();
    stageOptions.preDrawMatches = run.preDraw;
    stageOptions.numRoundsPlanned = run.rounds;
    const Discipline discipline = addSwissDiscipline(bed, stageOptions);
    await(manager.prepareForCheckIn(run.courts));
    await(manager.addEntriesToDiscipline(players(run.entries), discipline.id));
    const StageId stage = persistence.reader.stagesByDiscipline(discipline.id).front().id;
    await(manager.startStages({stage}, {.skipGroupCreation = true}));
    std::vector<double> milliseconds;
    // With pre-draw, one pass plays the whole tournament, as later rounds are drawn while results
    // come in. Without it, each round after the first needs newRound once the one before has no
    // active match left.
    const int roundsToDraw = run.preDraw ? 1 : run.rounds;
    for (int round = 0; round < roundsToDraw; ++round) {
        if (round > 0) await(manager.newRound(stage));
        // Has no bound of its own: it ends when no match is active, so each saved result must take
        // its match off the list.
        for (int table = 0;; ++table) {
            const std::vector<ActiveMatch> active = persistence.reader.activeMatchesByTournament(kTournament);
            if (active.empty()) break;
            // The right side wins every third result, shifted by the round: in round 0 results 0,
            // 3 and 6, in round 1 results 2, 5 and 8. The set ends 7:5 or 4:7.
            const bool leftWins = (table + round) % 3 != 0;
            const auto start = std::chrono::steady_clock::now();
            await(manager.saveMatchResult(active.front().matchId, {{{leftWins ? 7 : 4, leftWins ? 5 : 7}}}, true));
            const auto end = std::chrono::steady_clock::now();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    keep(persistence.changeHandler.getTransactionLog().size());
    return milliseconds;
}

BenchCase tournamentCase(const std::string& name, SwissRun run) {
    auto figures = std::make_shared<BenchCase::Figures>();
    return {name,
            [run, figures] {
                return [run, figures] {
                    std::vector<double> milliseconds = playSwissTournament(run);
                    std::sort(milliseconds.begin(), milliseconds.end());
                    figures->clear();
                    figures->emplace_back("results", static_cast<double>(milliseconds.size()));
                    if (milliseconds.empty()) return;
                    figures->emplace_back("medianResultMs", milliseconds[milliseconds.size() / 2]);
                    // Multiplies before dividing, as integer division would lose the fraction: of
                    // 100 sorted times it takes index 95, and the index stays below the size.
                    figures->emplace_back("p95ResultMs", milliseconds[milliseconds.size() * 95 / 100]);
                    figures->emplace_back("worstResultMs", milliseconds.back());
                };
            },
            figures, 3};
}

// One addEntriesToDiscipline of the whole field into a fresh discipline; the
// figures are that call alone, without making the tournament, over every run
// so far (on a busy machine the fastest run shows the cost best).
BenchCase appendCase(int count) {
    auto figures = std::make_shared<BenchCase::Figures>();
    return {"manager: add " + std::to_string(count) + " entries to a discipline",
            [count, figures] {
                // Lives as long as the prepared body, so the samples of all its runs add up;
                // preparing again starts a new list.
                auto samples = std::make_shared<std::vector<double>>();
                return [entries = players(count), figures, samples] {
                    ManagerBed bed;
                    bed.await(bed.manager.createTournament("table_soccer"));
                    const Discipline discipline = addSwissDiscipline(bed, StageOptions::defaults());
                    bed.await(bed.manager.prepareForCheckIn(1));  // entries join from check-in on
                    const auto start = std::chrono::steady_clock::now();
                    bed.await(bed.manager.addEntriesToDiscipline(entries, discipline.id));
                    const auto end = std::chrono::steady_clock::now();
                    samples->push_back(std::chrono::duration<double, std::milli>(end - start).count());
                    // Not empty here, as a sample was just added. After nine runs the median is
                    // index 4.
                    std::vector<double> sorted = *samples;
                    std::sort(sorted.begin(), sorted.end());
                    figures->clear();
                    figures->emplace_back("fastestAddEntriesMs", sorted.front());
                    figures->emplace_back("medianAddEntriesMs", sorted[sorted.size() / 2]);
                    figures->emplace_back("worstAddEntriesMs", sorted.back());
                };
            },
            figures, 9};
}

}  // namespace

std::vector<BenchCase> managerBenchCases() {
    std::vector<BenchCase> cases{
        tournamentCase("manager: swiss 128 entries, 7 rounds, 16 courts", {128, 7, 16, false}),
        tournamentCase("manager: swiss 200 entries, 30 courts, pre-draw, 5 rounds", {200, 5, 30, true})};
    // Each size doubles the last, so a cost in proportion to the entry count about doubles from
    // case to case.
    for (const int count : {500, 1000, 2000, 4000, 8000}) cases.push_back(appendCase(count));
    return cases;
}

}  // namespace qor::bench

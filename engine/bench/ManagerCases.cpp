/*
 * Measures how long entering one match result takes while a whole Swiss tournament is played
 * through the manager. managerBenchCases names two set-ups, and tournamentCase wraps each as a
 * benchmark whose body calls playSwissTournament and turns the returned durations into figures.
 * Every run builds its own database, scheduler, random source and manager, so nothing carries over
 * between runs except the figures object, which the body refills and the case exposes to its
 * driver. The figures are therefore meaningful only after the body has run.
 */
#include <algorithm>
#include <chrono>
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

// The database, the manager and the query for active matches all take this same id; with differing
// ids the loop would not find the matches being played.
const TournamentId kTournament("qor:t");

// Random bytes from a small linear congruential generator: ids and draws differ.
class CountingRandom final : public RandomSource {
public:
    void fill(std::span<std::uint8_t> bytes) override {
        for (auto& byte : bytes) {
            // The unsigned arithmetic wraps modulo 2^32 by definition, so no overflow handling is
            // needed.
            state_ = state_ * 1664525u + 1013904223u;
            // Takes the top byte, because the low bits of a generator with a power-of-two modulus
            // repeat after very short periods.
            byte = static_cast<std::uint8_t>(state_ >> 24);
        }
    }

private:
    // The fixed start value gives every run the same byte sequence, so repeated runs do comparable
    // work.
    std::uint32_t state_ = 12648430u;
};

struct SwissRun {
    int entries;
    int rounds;
    int courts;
    bool preDraw;
};

// A whole Swiss tournament run through the manager: every result entered on
// its court through saveMatchResult, the courts refilled after each (drawing
// ahead with pre-draw on). Gives the milliseconds of each saveMatchResult.
std::vector<double> playSwissTournament(const SwissRun& run) {
    // The objects below are handed these earlier ones, so the declaration order matters: locals
    // are destroyed in reverse, and the manager goes before the services it was given.
    testing::FakeScheduler scheduler;
    CountingRandom random;
    TournamentDatabase database{kTournament, true};
    ResourceLock lock(scheduler);
    StandingsServiceRecalculation standings(scheduler);
    PersistenceOptions options;
    // Engine timestamps come from the fake scheduler, while the durations below are taken from the
    // real steady clock.
    options.timestampGenerator = &scheduler;
    PersistenceService persistence(database, options, scheduler, random, lock, standings);
    TournamentManager manager(kTournament, persistence, lock, random);
    const auto await = [&scheduler](const auto& promise) { return testing::await(scheduler, promise); };

    await(manager.createTournament("table_soccer"));
    StageOptions stageOptions = StageOptions::defaults();
    stageOptions.preDrawMatches = run.preDraw;
    stageOptions.numRoundsPlanned = run.rounds;
    const Discipline discipline = await(manager.addDisciplineWithStage(
        "Singles", "S", "Swiss", EntryType::Single, "swiss", stageOptions.toJson(), StandingsConfig{}.toJson()));
    await(manager.prepareForCheckIn(run.courts));
    std::vector<Entry> entries;
    for (int number = 0; number < run.entries; ++number)
        entries.push_back(testing::playerEntry("qor:p" + std::to_string(number)));
    await(manager.addEntriesToDiscipline(entries, discipline.id));
    const StageId stage = persistence.reader.stagesByDiscipline(discipline.id).front().id;
    await(manager.startStages({stage}, {.skipGroupCreation = true}));
    std::vector<double> milliseconds;
    // With pre-draw on, the manager draws the later rounds itself as courts free up, so one pass
    // plays everything; otherwise each further round is asked for with newRound once the courts
    // are empty.
    const int roundsToDraw = run.preDraw ? 1 : run.rounds;
    for (int round = 0; round < roundsToDraw; ++round) {
        if (round > 0) await(manager.newRound(stage));
        for (int table = 0;; ++table) {
            // The query stays outside the timed span, so its cost does not count towards the
            // result entry.
            const std::vector<ActiveMatch> active = persistence.reader.activeMatchesByTournament(kTournament);
            if (active.empty()) break;
            // Varies the winners so that the standings spread: in round 0 the first result is 4:7,
            // the next two are 7:5, then 4:7 again, and each later round shifts the pattern by
            // one.
            const bool leftWins = (table + round) % 3 != 0;
            const auto start = std::chrono::steady_clock::now();
            // Awaiting inside the timed span counts the work up to the settled promise, not just
            // the call that starts it.
            await(manager.saveMatchResult(active.front().matchId, {{{leftWins ? 7 : 4, leftWins ? 5 : 7}}}, true));
            const auto end = std::chrono::steady_clock::now();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    keep(persistence.changeHandler.getTransactionLog().size());
    return milliseconds;
}

BenchCase tournamentCase(const std::string& name, SwissRun run) {
    // Shared by the body and the returned case, so a driver holding the case can read what the
    // body wrote.
    auto figures = std::make_shared<BenchCase::Figures>();
    return {name,
            [run, figures] {
                return [run, figures] {
                    std::vector<double> milliseconds = playSwissTournament(run);
                    std::sort(milliseconds.begin(), milliseconds.end());
                    // The body runs several times, warm-up included; without clearing, the figures
                    // would pile up, and so they describe the last run only.
                    figures->clear();
                    figures->emplace_back("results", static_cast<double>(milliseconds.size()));
                    // An empty run still reports a count of 0, but has no element for the indexing
                    // and back() below.
                    if (milliseconds.empty()) return;
                    figures->emplace_back("medianResultMs", milliseconds[milliseconds.size() / 2]);
                    // Integer arithmetic picks the element: for 448 results the median is index
                    // 224 and this is index 425, both below the size for any non-empty list.
                    figures->emplace_back("p95ResultMs", milliseconds[milliseconds.size() * 95 / 100]);
                    figures->emplace_back("worstResultMs", milliseconds.back());
                };
            },
            figures, 3};
}

}  // namespace

std::vector<BenchCase> managerBenchCases() {
    return {tournamentCase("manager: swiss 128 entries, 7 rounds, 16 courts", {128, 7, 16, false}),
            tournamentCase("manager: swiss 200 entries, 30 courts, pre-draw, 5 rounds", {200, 5, 30, true})};
}

}  // namespace qor::bench

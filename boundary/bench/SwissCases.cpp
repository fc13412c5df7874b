/*
 * Times swiss pairing on groups whose earlier rounds were drawn by the same pairing and played
 * with seeded results. One shape of case builds its played rounds while preparing, so the timed
 * body holds a single draw; the other plays a whole tournament inside the body and clocks the
 * draws itself. Both pass their counts out through a figures list shared between the body and the
 * returned case. A run clears the list before filling it, so after several runs it shows the last
 * one.
 */
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "boundary/bench/BenchCase.h"
#include "competition/swiss/RoundHistory.h"
#include "competition/swiss/SearchStats.h"
#include "competition/swiss/SwissSystem.h"

namespace qor::bench {
namespace {

constexpr int kPlayedRounds = 5;
constexpr int kTournamentRounds = 20;
// A whole tournament is a long body, so it asks for few runs. The timing driver takes the smaller
// of this and its own count, 3 instead of the default 21, after one warm-up run.
constexpr int kTournamentRuns = 3;
constexpr unsigned kResultSeed = 20261216;

// A swiss group of numbered players whose rounds are drawn by the pairing
// itself and played with seeded random results (one in ten a draw).
class PlayedSwissGroup {
public:
    // The fixed seed gives groups of the same size the same run of random numbers, so repeated
    // runs play the same tournament and their times can be compared.
    explicit PlayedSwissGroup(int entryCount) : results_(kResultSeed) {
        for (int number = 0; number < entryCount; ++number) entries_.emplace_back("qor:e" + std::to_string(number));
    }

    // By match points, the entry order breaking ties, as the standings would.
    std::vector<EntryId> standings() const {
        const swiss::RoundHistory history(entries_, rounds_, winners_);
        std::vector<EntryId> order = entries_;
        std::stable_sort(order.begin(), order.end(), [&history](const EntryId& a, const EntryId& b) {
            return history.pointsOf(a) > history.pointsOf(b);
        });
        return order;
    }

    // The next round as the group draws it: every entry, look-ahead on.
    ModeRound draw(const std::vector<EntryId>& standings, swiss::SearchStats* stats) const {
        // The standings go in twice: as the entries to pair and again inside the options. stats
        // may be null, as it is for the rounds played while preparing.
        return swiss::calculateSwissSystem(standings, rounds_, winners_, {swiss::SwissStyle::Monrad, standings, true},
                                           stats);
    }

    // rounds_ and winners_ grow together: result m of round r belongs to match m of that round. A
    // round added without its results would shift the history that standings() and draw() read.
    void play(const ModeRound& round) {
        rounds_.push_back(round);
        std::vector<std::optional<int>> results;
        for (const ModeMatch& match : round) {
            // A match without two sides gets an empty result to hold its place, and it uses up no
            // random number.
            if (match.size() != 2) {
                results.emplace_back();
                continue;
            }
            // The digit 0 is the draw, stored as -1. Odd digits give 1 and the other even ones 0,
            // so 7 becomes 1 and 4 becomes 0: five in ten against four in ten.
            const unsigned result = results_() % 10;
            results.emplace_back(result == 0 ? -1 : static_cast<int>(result % 2));
        }
        winners_.push_back(std::move(results));
    }

    int roundCount() const { return static_cast<int>(rounds_.size()); }

private:
    std::mt19937 results_;
    std::vector<EntryId> entries_;
    Schedule rounds_;
    Winners winners_;
};

// Walks the four kinds of search by pointer to member. A kind added to SearchStats has to be
// listed here and in addSteps, or its counts are left out of the figures.
void addUp(swiss::SearchStats& all, const swiss::SearchStats& one) {
    for (auto kind : {&swiss::SearchStats::probes, &swiss::SearchStats::windows, &swiss::SearchStats::lookAheads,
                      &swiss::SearchStats::lastResort}) {
        (all.*kind).searches += (one.*kind).searches;
        (all.*kind).steps += (one.*kind).steps;
    }
}

// Appends without clearing, so that a caller can put figures of its own in front; the caller
// empties the list first.
void addSteps(BenchCase::Figures& figures, const swiss::SearchStats& stats) {
    figures.emplace_back("steps", static_cast<double>(stats.totalSteps()));
    figures.emplace_back("probeSteps", static_cast<double>(stats.probes.steps));
    figures.emplace_back("windowSteps", static_cast<double>(stats.windows.steps));
    figures.emplace_back("lookAheadSteps", static_cast<double>(stats.lookAheads.steps));
    figures.emplace_back("lastResortSteps", static_cast<double>(stats.lastResort.steps));
    figures.emplace_back("searches", static_cast<double>(stats.probes.searches + stats.windows.searches +
                                                         stats.lookAheads.searches + stats.lastResort.searches));
}

// One round after five played ones.
BenchCase laterRoundCase(int entryCount) {
    // The list is empty until the body has run, so it has to be read after the timing.
    auto figures = std::make_shared<BenchCase::Figures>();
    return {"swiss round " + std::to_string(kPlayedRounds + 1) + ", " + std::to_string(entryCount) + " entries",
            [entryCount, figures] {
                // Held by shared pointer because the group must outlive this preparing step and
                // the body that captures it must be copyable. Drawing does not change the group,
                // so each run pairs the same sixth round from the same standings.
                auto group = std::make_shared<PlayedSwissGroup>(entryCount);
                while (group->roundCount() < kPlayedRounds) group->play(group->draw(group->standings(), nullptr));
                auto standings = std::make_shared<const std::vector<EntryId>>(group->standings());
                return [group, standings, figures] {
                    swiss::SearchStats stats;
                    keep(group->draw(*standings, &stats).size());
                    figures->clear();
                    addSteps(*figures, stats);
                };
            },
            figures};
}

// Twenty rounds from the start; the figures give the median and the worst round.
BenchCase wholeTournamentCase(int entryCount) {
    auto figures = std::make_shared<BenchCase::Figures>();
    return {"swiss " + std::to_string(kTournamentRounds) + " rounds, " + std::to_string(entryCount) + " entries",
            [entryCount, figures] {
                // Nothing is prepared ahead: playing changes the group, so each run needs a new
                // one that starts at round one.
                return [entryCount, figures] {
                    PlayedSwissGroup group(entryCount);
                    std::vector<double> milliseconds;
                    long long mostSteps = 0;
                    swiss::SearchStats all;
                    while (group.roundCount() < kTournamentRounds) {
                        // Worked out before the clock starts, so the round times cover the draw
                        // alone.
                        const std::vector<EntryId> standings = group.standings();
                        swiss::SearchStats stats;
                        const auto start = std::chrono::steady_clock::now();
                        const ModeRound round = group.draw(standings, &stats);
                        const auto end = std::chrono::steady_clock::now();
                        // A round that could not be drawn ends the tournament before it is timed
                        // or played, and the "rounds" figure then shows fewer than twenty.
                        if (round.empty()) break;
                        milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
                        mostSteps = std::max(mostSteps, stats.totalSteps());
                        addUp(all, stats);
                        group.play(round);
                    }
                    std::sort(milliseconds.begin(), milliseconds.end());
                    figures->clear();
                    figures->emplace_back("rounds", static_cast<double>(group.roundCount()));
                    // With twenty samples this is index 10, the upper of the two middle values.
                    figures->emplace_back("medianRoundMs", milliseconds[milliseconds.size() / 2]);
                    figures->emplace_back("worstRoundMs", milliseconds.back());
                    figures->emplace_back("mostStepsInARound", static_cast<double>(mostSteps));
                    addSteps(*figures, all);
                };
            },
            figures, kTournamentRuns};
}

}  // namespace

std::vector<BenchCase> swissBenchCases() {
    std::vector<BenchCase> cases;
    // Even and odd sizes stand side by side because an odd field cannot be split into pairs: 255
    // entries leave one over.
    for (const int entryCount : {256, 255, 1000, 999}) cases.push_back(laterRoundCase(entryCount));
    for (const int entryCount : {1000, 999}) cases.push_back(wholeTournamentCase(entryCount));
    return cases;
}

}  // namespace qor::bench

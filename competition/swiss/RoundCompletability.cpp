/*
 * Tests whether a round can still be finished for each listed ending of the running matches. The
 * pool is built once from the free entries, less the proposed pair, and the entries still playing;
 * it sorts them by standings and caches points, meetings and byes by index. For each outcome
 * combination it adds the new points to a copy, builds the graph of permitted pairs and asks the
 * matching search for a complete round. The first combination without one settles the answer as
 * no.
 */
#include "competition/swiss/RoundCompletability.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "competition/swiss/OutcomeCombinations.h"
#include "competition/swiss/PerfectMatching.h"
#include "competition/swiss/PreDrawLimits.h"

namespace qor::swiss {
namespace {

constexpr int kWinHalfPoints = 2;
constexpr int kDrawHalfPoints = 1;

int halfPointsOf(double points) {
    // Adding 0.5 before the floor rounds to the nearest half-point: a window of 0.4 points gives
    // floor(1.3) = 1, and 1.2 points give floor(2.9) = 2.
    return static_cast<int>(std::floor(points * 2 + 0.5));
}

// The entries still to place in the round, by standings place, with what the
// search needs about them.
class CompletionPool {
public:
    CompletionPool(const std::vector<EntryId>& freeEntries, const std::vector<PlayingMatch>& playingMatches,
                   const std::optional<EntryPair>& proposed, const RoundHistory& history) {
        for (const EntryId& entry : freeEntries) {
            if (!proposed || (entry != proposed->first && entry != proposed->second)) entries_.push_back(entry);
        }
        // The free entries and those of running matches must not overlap, or an entry would stand
        // in the pool twice.
        for (const PlayingMatch& match : playingMatches) {
            entries_.push_back(match.left);
            entries_.push_back(match.right);
        }
        // Sorting must precede everything below, because the caches and the running matches refer
        // to entries by their index in this order.
        std::stable_sort(entries_.begin(), entries_.end(), [&history](const EntryId& a, const EntryId& b) {
            return history.place(a) < history.place(b);
        });
        const std::size_t count = entries_.size();
        std::vector<int> places;
        for (std::size_t index = 0; index < count; ++index) {
            places.push_back(history.place(entries_[index]));
            halfPoints_.push_back(halfPointsOf(history.pointsOf(entries_[index])));
            if (history.statsOf(entries_[index]).byeCount == 0) withoutBye_.push_back(static_cast<int>(index));
        }
        met_.assign(count * count, 0);
        for (std::size_t a = 0; a < count; ++a) {
            const std::span<const int> meetings = history.meetings(entries_[a]);
            // The columns of a meetings row follow the places in the whole history, so pool index
            // b is translated to its place first.
            for (std::size_t b = 0; b < count; ++b) met_[a * count + b] = meetings[places[b]] > 0 ? 1 : 0;
        }
        for (const PlayingMatch& match : playingMatches) {
            playing_.emplace_back(indexOf(match.left), indexOf(match.right));
        }
    }

    int size() const { return static_cast<int>(entries_.size()); }
    const std::vector<int>& withoutBye() const { return withoutBye_; }

    // Whether a complete round exists once the running matches end so.
    bool pairsUp(const OutcomeCombination& outcomes, int windowHalfPoints) const {
        std::vector<int> halfPoints = halfPoints_;
        for (std::size_t match = 0; match < playing_.size(); ++match) {
            const auto [left, right] = playing_[match];
            if (outcomes[match] == MatchOutcome::LeftWins) halfPoints[left] += kWinHalfPoints;
            if (outcomes[match] == MatchOutcome::RightWins) halfPoints[right] += kWinHalfPoints;
            if (outcomes[match] == MatchOutcome::Draw) {
                halfPoints[left] += kDrawHalfPoints;
                halfPoints[right] += kDrawHalfPoints;
            }
        }
        const int count = size();
        std::vector<std::vector<int>> partners(static_cast<std::size_t>(count));
        for (int a = 0; a < count; ++a) {
            for (int b = 0; b < count; ++b) {
                if (a == b || met_[static_cast<std::size_t>(a) * count + b]) continue;
                if (std::abs(halfPoints[a] - halfPoints[b]) <= windowHalfPoints) partners[a].push_back(b);
            }
        }
        MatchingGraph graph;
        // The graph holds spans over these lists, so they are filled completely first and must
        // outlive the search.
        for (const std::vector<int>& list : partners) graph.neighbours.emplace_back(list);
        MatchingOptions options;
        options.maxSteps = COMPLETABILITY_MAX_STEPS;
        // With nobody lacking a bye the options stay unset and anyone may rest; otherwise the
        // strict flag rules out a fallback to entries that already had one.
        if (!withoutBye_.empty()) {
            options.byeCandidates = withoutBye_;
            options.strictBye = true;
        }
        // Reaching the step cap counts as no, so a true result rests on a round actually found.
        return findPerfectMatching(graph, options).outcome == MatchingOutcome::Found;
    }

private:
    int indexOf(const EntryId& entry) const {
        return static_cast<int>(std::find(entries_.begin(), entries_.end(), entry) - entries_.begin());
    }

    std::vector<EntryId> entries_;
    std::vector<int> halfPoints_;
    std::vector<int> withoutBye_;
    std::vector<char> met_;
    std::vector<std::pair<int, int>> playing_;
};

}  // namespace

bool isRoundCompletable(const std::vector<EntryId>& freeEntries, const std::vector<PlayingMatch>& playingMatches,
                        const std::optional<EntryPair>& proposed, double window, const RoundHistory& history) {
    const CompletionPool pool(freeEntries, playingMatches, proposed, history);
    // The pair would hold back a bye that nobody else left may take.
    if (proposed && pool.size() % 2 == 1 && pool.withoutBye().empty() &&
        (history.statsOf(proposed->first).byeCount == 0 || history.statsOf(proposed->second).byeCount == 0)) {
        return false;
    }
    const int windowHalfPoints = halfPointsOf(window);
    const int matchCount = static_cast<int>(playingMatches.size());
    // With no running matches the list still holds one empty combination, so the pool is tested
    // once.
    for (const OutcomeCombination& outcomes : outcomeCombinations(matchCount, pool.size())) {
        if (!pool.pairsUp(outcomes, windowHalfPoints)) return false;
    }
    return true;
}

}  // namespace qor::swiss

/*
 * Finds a rematch-free round for a pool by a series of ever wider searches. RoundFinder prepares
 * two orders of preference for the bye, then find() runs passes with the look-ahead check, passes
 * without it, and a last resort over the widest window. The searches all go through run(), and
 * finish() improves the standings closeness of a round they find. Since a search may stop at its
 * step limit without an answer, an exact maximum matching settles the case the last resort leaves
 * open.
 */
#include "competition/swiss/CompleteMatching.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "competition/swiss/MaximumMatching.h"
#include "competition/swiss/StandingsCloseness.h"

namespace qor::swiss {
namespace {

// One search of the pool within a window of half-points.
struct WindowSearch {
    int window = 0;
    std::optional<std::vector<int>> byeCandidates;
    bool strictBye = false;
    long long maxSteps = DEFAULT_SEARCH_MAX_STEPS;
    // Points to the tally that run() adds its steps to, so windows, probes and the last resort are
    // counted apart.
    SearchTally SearchStats::*kind = &SearchStats::windows;
};

class RoundFinder {
public:
    RoundFinder(const SwissPool& pool, const RoundCheck& lookAhead, SearchStats* stats)
        : pool_(pool), lookAhead_(lookAhead), stats_(stats) {
        const int count = pool_.size();
        odd_ = count % 2 == 1;
        // Runs from the last index down, so the entry furthest down the pool is the first choice
        // for the bye. Bye counts 0, 1, 0, 0, 1 give the order 3, 2, 0.
        for (int index = count - 1; index >= 0; --index) {
            if (pool_.byeCount(index) == 0) strictOrder_.push_back(index);
        }
        looseOrder_.resize(static_cast<std::size_t>(count));
        std::iota(looseOrder_.begin(), looseOrder_.end(), 0);
        // Fewest byes first, then the highest index: the same counts 0, 1, 0, 0, 1 give 3, 2, 0,
        // 4, 1.
        std::stable_sort(looseOrder_.begin(), looseOrder_.end(), [this](int a, int b) {
            if (pool_.byeCount(a) != pool_.byeCount(b)) return pool_.byeCount(a) < pool_.byeCount(b);
            return a > b;
        });
        int mostMatches = 0;
        for (int index = 0; index < count; ++index) mostMatches = std::max(mostMatches, pool_.previousMatches(index));
        // The widest window in which preferred byes are tried ahead of the general search: 80% of
        // the most matches played, rounded, and at least 2. Five matches give 4, one match gives
        // 2.
        byeThreshold_ = std::max(2, static_cast<int>(std::lround(0.8 * mostMatches)));
    }

    std::optional<PoolRound> find() {
        if (lookAhead_) {
            if (auto round = passes(lookAhead_)) return round;
        }
        // The check is dropped only after the passes with it found nothing, so a round that leaves
        // no further one is still better than none.
        if (auto round = passes(nullptr)) return round;
        return lastResort();
    }

private:
    // Strict passes give the bye only to entries without one; an even pool has
    // no bye, so one pass says all.
    std::optional<PoolRound> passes(const RoundCheck& check) {
        if (!strictOrder_.empty()) {
            if (auto round = pass(strictOrder_, true, check)) return round;
        }
        // With an even pool whose entries have all had a bye, the strict order is empty and the
        // loose pass below is the only one.
        if (!odd_ && !strictOrder_.empty()) return std::nullopt;
        return pass(looseOrder_, false, check);
    }

    std::optional<PoolRound> pass(const std::vector<int>& byeOrder, bool strict, const RoundCheck& check) {
        const int highest = pool_.highestHalfPoints();
        if (odd_) {
            // Each preferred entry gets every narrow window before the next entry is tried, so who
            // rests counts for more here than how close the scores are.
            for (std::size_t attempt = 0; attempt < byeAttempts(byeOrder); ++attempt) {
                for (int window = 0; window <= std::min(byeThreshold_, highest); ++window) {
                    if (auto round = forcedBye(byeOrder[attempt], window, check)) return round;
                }
            }
        }
        int capped = 0;
        for (int window = 0; window <= highest; ++window) {
            // Windows up to the threshold were already probed with these entries above, so the
            // probes resume only beyond it.
            if (odd_ && window > byeThreshold_) {
                if (auto round = forcedByes(byeOrder, window, check)) return round;
            }
            WindowSearch search{window, std::nullopt, strict, DEFAULT_SEARCH_MAX_STEPS, &SearchStats::windows};
            // The strict pass admits the whole order, not just the first few that are probed. A
            // loose pass sets no list and leaves the bye open.
            if (strict) search.byeCandidates = byeOrder;
            const MatchingResult result = run(search, check);
            if (result.outcome == MatchingOutcome::Found) return finish(result, window, check);
            // Capped windows are counted over the whole pass, not in a row. With a tolerance of n,
            // capped window n + 1 ends the pass, which then proves nothing about whether a round
            // exists.
            if (result.outcome == MatchingOutcome::CapExceeded && ++capped > TOLERATED_CAPPED_WINDOWS) break;
        }
        return std::nullopt;
    }

    static std::size_t byeAttempts(const std::vector<int>& byeOrder) {
        return std::min<std::size_t>(byeOrder.size(), MAX_BYE_PREFERENCE_ATTEMPTS);
    }

    // A single strict candidate means this entry rests or the probe fails. Infeasible and capped
    // count alike, because other searches follow.
    std::optional<PoolRound> forcedBye(int entry, int window, const RoundCheck& check) {
        const WindowSearch search{window, std::vector<int>{entry}, true, BYE_PREFERENCE_MAX_STEPS,
                                  &SearchStats::probes};
        const MatchingResult result = run(search, check);
        if (result.outcome != MatchingOutcome::Found) return std::nullopt;
        return finish(result, window, check);
    }

    std::optional<PoolRound> forcedByes(const std::vector<int>& byeOrder, int window, const RoundCheck& check) {
        for (std::size_t attempt = 0; attempt < byeAttempts(byeOrder); ++attempt) {
            if (auto round = forcedBye(byeOrder[attempt], window, check)) return round;
        }
        return std::nullopt;
    }

    // Any unmet pair and any bye. When even that search is capped, an exact
    // maximum matching decides, so a capped search never hides a round.
    std::optional<PoolRound> lastResort() {
        const int unlimited = pool_.highestHalfPoints();
        const MatchingResult result =
            run({unlimited, std::nullopt, false, LAST_RESORT_MAX_STEPS, &SearchStats::lastResort}, nullptr);
        if (result.outcome == MatchingOutcome::Found) return finish(result, unlimited, nullptr);
        // Infeasible is a proof, so the exact matching is needed only after a capped search.
        if (result.outcome == MatchingOutcome::Infeasible) return std::nullopt;
        std::optional<PoolRound> exact = exactRound();
        // The exact matching knows nothing of scores, so closeness is worked on afterwards.
        if (exact) improveStandingsCloseness(pool_, *exact, allowedWithin(unlimited), nullptr);
        return exact;
    }

    std::optional<PoolRound> exactRound() const {
        const int count = pool_.size();
        std::vector<std::vector<int>> adjacency(static_cast<std::size_t>(count + (odd_ ? 1 : 0)));
        for (int a = 0; a < count; ++a) {
            for (int b = 0; b < count; ++b) {
                if (pool_.neverMet(a, b)) adjacency[a].push_back(b);
            }
        }
        // An even pool has no bye vertex, and -1 equals no vertex in roundFrom.
        if (!odd_) return roundFrom(maximumMatching(adjacency), -1);
        // The extra vertex stands for the bye: first only entries without a bye may take it.
        for (const std::vector<int>* takers : {&strictOrder_, &looseOrder_}) {
            // Without takers the bye vertex would have no edges, and no full round could come out.
            if (takers->empty()) continue;
            std::vector<std::vector<int>> withBye = adjacency;
            for (const int taker : *takers) {
                withBye[count].push_back(taker);
                withBye[taker].push_back(count);
            }
            if (auto round = roundFrom(maximumMatching(withBye), count)) return round;
        }
        return std::nullopt;
    }

    // One unmatched vertex voids the round. Each pair is taken once, from its lower index: mates
    // 3, 2, 1, 0 with bye vertex 3 give bye 0 and the pair (1, 2).
    static std::optional<PoolRound> roundFrom(const std::vector<int>& mates, int byeVertex) {
        PoolRound round;
        for (int vertex = 0; vertex < static_cast<int>(mates.size()); ++vertex) {
            const int mate = mates[vertex];
            if (mate < 0) return std::nullopt;
            if (vertex == byeVertex) {
                round.bye = mate;
            } else if (vertex < mate && mate != byeVertex) {
                round.pairs.emplace_back(vertex, mate);
            }
        }
        return round;
    }

    MatchingResult run(const WindowSearch& search, const RoundCheck& check) const {
        MatchingOptions options;
        options.maxSteps = search.maxSteps;
        options.byeCandidates = search.byeCandidates;
        options.strictBye = search.strictBye;
        options.accept = check;
        MatchingResult result = findPerfectMatching(pool_.windowGraph(search.window), options);
        // Steps are counted whatever the outcome, so failed searches show up in the tallies too.
        if (stats_) (stats_->*search.kind).add(result.steps);
        return result;
    }

    // The returned function keeps a pointer to this finder and must not outlive it.
    std::function<bool(int, int)> allowedWithin(int window) const {
        return [this, window](int a, int b) { return pool_.withinWindow(a, b, window); };
    }

    PoolRound finish(const MatchingResult& result, int window, const RoundCheck& check) const {
        PoolRound round{result.pairs, result.bye};
        // Passes on the window and check of the search, so the improvement works under the limits
        // the round was found with.
        improveStandingsCloseness(pool_, round, allowedWithin(window), check);
        return round;
    }

    const SwissPool& pool_;
    const RoundCheck& lookAhead_;
    SearchStats* stats_;
    bool odd_ = false;
    std::vector<int> strictOrder_;
    std::vector<int> looseOrder_;
    int byeThreshold_ = 2;
};

}  // namespace

std::optional<PoolRound> completeMatching(const SwissPool& pool, const RoundCheck& lookAhead, SearchStats* stats) {
    return RoundFinder(pool, lookAhead, stats).find();
}

}  // namespace qor::swiss

#include "competition/swiss/StandingsCloseness.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "competition/swiss/SwissLimits.h"

namespace qor::swiss {
namespace {

struct Swap {
    std::size_t first = 0;
    std::size_t second = 0;
    Pair newFirst;
    Pair newSecond;
    std::int64_t pointGain = 0;
    std::int64_t closenessGain = 0;
};

bool better(const Swap& candidate, const Swap& best) {
    if (candidate.pointGain != best.pointGain) return candidate.pointGain > best.pointGain;
    return candidate.closenessGain > best.closenessGain;
}

// Each sweep takes the best swap of all two pairs, the first found on ties.
// A swap changes only two pairs, so every pair keeps its best swap with a
// later pair, and after a swap only what involves the two changed pairs is
// weighed again instead of all two pairs.
class Sweeps {
public:
    Sweeps(const SwissPool& pool, std::vector<Pair>& pairs, const std::function<bool(int, int)>& allowed)
        : pool_(pool), pairs_(pairs), allowed_(allowed), bestLater_(pairs.size()) {
        for (std::size_t first = 0; first < pairs_.size(); ++first) weighRow(first);
    }

    std::optional<Swap> best() const {
        std::optional<Swap> best;
        for (const std::optional<Swap>& candidate : bestLater_) {
            if (candidate && (!best || better(*candidate, *best))) best = candidate;
        }
        return best;
    }

    // After `swap` was applied to the pairs.
    void reweigh(const Swap& swap) {
        for (std::size_t first = 0; first < swap.second; ++first) {
            const std::optional<Swap>& kept = bestLater_[first];
            if (first == swap.first || (kept && (kept->second == swap.first || kept->second == swap.second))) {
                weighRow(first);
                continue;
            }
            if (first < swap.first) offer(first, swapOf(first, swap.first));
            offer(first, swapOf(first, swap.second));
        }
        weighRow(swap.second);
    }

private:
    std::int64_t difference(const Pair& pair) const {
        return std::abs(pool_.halfPoints(pair.first) - pool_.halfPoints(pair.second));
    }

    std::int64_t closeness(const Pair& pair) const { return pool_.closeness(pair.first, pair.second); }

    // The better of the two re-pairings of two pairs, the first on a tie; none unless one gains.
    std::optional<Swap> swapOf(std::size_t first, std::size_t second) const {
        const auto [a, b] = pairs_[first];
        const auto [c, d] = pairs_[second];
        const std::int64_t pointsBefore = difference(pairs_[first]) + difference(pairs_[second]);
        const std::int64_t closenessBefore = closeness(pairs_[first]) + closeness(pairs_[second]);
        std::optional<Swap> best;
        for (const auto& [newFirst, newSecond] :
             {std::pair{Pair{a, c}, Pair{b, d}}, std::pair{Pair{a, d}, Pair{b, c}}}) {
            if (!allowed_(newFirst.first, newFirst.second) || !allowed_(newSecond.first, newSecond.second)) continue;
            const Swap swap{first,
                            second,
                            newFirst,
                            newSecond,
                            pointsBefore - difference(newFirst) - difference(newSecond),
                            closenessBefore - closeness(newFirst) - closeness(newSecond)};
            if (swap.pointGain < 0 || (swap.pointGain == 0 && swap.closenessGain <= 0)) continue;
            if (best && !better(swap, *best)) continue;
            best = swap;
        }
        return best;
    }

    void weighRow(std::size_t first) {
        bestLater_[first].reset();
        for (std::size_t second = first + 1; second < pairs_.size(); ++second) {
            const std::optional<Swap> swap = swapOf(first, second);
            if (swap && (!bestLater_[first] || better(*swap, *bestLater_[first]))) bestLater_[first] = swap;
        }
    }

    // A changed swap of the row: it wins when better, or as good and found earlier.
    void offer(std::size_t first, const std::optional<Swap>& swap) {
        std::optional<Swap>& kept = bestLater_[first];
        if (!swap) return;
        if (!kept || better(*swap, *kept) || (!better(*kept, *swap) && swap->second < kept->second)) kept = swap;
    }

    const SwissPool& pool_;
    std::vector<Pair>& pairs_;
    const std::function<bool(int, int)>& allowed_;
    std::vector<std::optional<Swap>> bestLater_;  // by the first pair
};

}  // namespace

void improveStandingsCloseness(const SwissPool& pool, PoolRound& round, const std::function<bool(int, int)>& allowed,
                               const RoundCheck& check) {
    std::vector<Pair>& pairs = round.pairs;
    Sweeps sweeps(pool, pairs, allowed);
    for (int sweep = 0; sweep < MAX_CLOSENESS_SWEEPS; ++sweep) {
        const std::optional<Swap> best = sweeps.best();
        if (!best) return;
        const Pair oldFirst = pairs[best->first];
        const Pair oldSecond = pairs[best->second];
        pairs[best->first] = best->newFirst;
        pairs[best->second] = best->newSecond;
        if (check && !check(pairs, round.bye)) {
            pairs[best->first] = oldFirst;
            pairs[best->second] = oldSecond;
            return;
        }
        sweeps.reweigh(*best);
    }
}

}  // namespace qor::swiss

#include "competition/swiss/StandingsCloseness.h"

#include <cstdint>
#include <cstdlib>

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

}  // namespace

void improveStandingsCloseness(const SwissPool& pool, PoolRound& round, const std::function<bool(int, int)>& allowed,
                               const RoundCheck& check) {
    const auto difference = [&pool](const Pair& pair) -> std::int64_t {
        return std::abs(pool.halfPoints(pair.first) - pool.halfPoints(pair.second));
    };
    const auto closeness = [&pool](const Pair& pair) { return pool.closeness(pair.first, pair.second); };
    std::vector<Pair>& pairs = round.pairs;

    for (int sweep = 0; sweep < MAX_CLOSENESS_SWEEPS; ++sweep) {
        bool found = false;
        Swap best;
        for (std::size_t first = 0; first < pairs.size(); ++first) {
            for (std::size_t second = first + 1; second < pairs.size(); ++second) {
                const auto [a, b] = pairs[first];
                const auto [c, d] = pairs[second];
                const std::int64_t pointsBefore = difference(pairs[first]) + difference(pairs[second]);
                const std::int64_t closenessBefore = closeness(pairs[first]) + closeness(pairs[second]);
                for (const auto& [newFirst, newSecond] :
                     {std::pair{Pair{a, c}, Pair{b, d}}, std::pair{Pair{a, d}, Pair{b, c}}}) {
                    if (!allowed(newFirst.first, newFirst.second) || !allowed(newSecond.first, newSecond.second))
                        continue;
                    const Swap swap{first,
                                    second,
                                    newFirst,
                                    newSecond,
                                    pointsBefore - difference(newFirst) - difference(newSecond),
                                    closenessBefore - closeness(newFirst) - closeness(newSecond)};
                    if (swap.pointGain < 0 || (swap.pointGain == 0 && swap.closenessGain <= 0)) continue;
                    if (found && !better(swap, best)) continue;
                    best = swap;
                    found = true;
                }
            }
        }
        if (!found) return;
        const Pair oldFirst = pairs[best.first];
        const Pair oldSecond = pairs[best.second];
        pairs[best.first] = best.newFirst;
        pairs[best.second] = best.newSecond;
        if (check && !check(pairs, round.bye)) {
            pairs[best.first] = oldFirst;
            pairs[best.second] = oldSecond;
            return;
        }
    }
}

}  // namespace qor::swiss

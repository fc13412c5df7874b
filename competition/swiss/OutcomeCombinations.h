#pragma once

#include <cstdint>
#include <vector>

namespace qor::swiss {

enum class MatchOutcome { LeftWins, RightWins, Draw };

// One outcome per running match, in the order of the matches.
using OutcomeCombination = std::vector<MatchOutcome>;

// A 32-bit linear congruential generator: the same seed gives the same
// outcomes in every build.
class LinearCongruentialGenerator {
public:
    explicit LinearCongruentialGenerator(std::uint32_t seed) : state_(seed) {}

    // The seed for sampling the outcomes of `matchCount` running matches.
    static std::uint32_t seedFor(int matchCount);

    // The next value in [0, 1).
    double next();

private:
    std::uint32_t state_;
};

// Every combination while few matches run (or the combinations are few);
// otherwise all-left-wins, all-right-wins, all-draws and random ones.
std::vector<OutcomeCombination> outcomeCombinations(int matchCount, int poolSize);

}  // namespace qor::swiss

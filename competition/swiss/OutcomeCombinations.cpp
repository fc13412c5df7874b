/*
 * Builds the list of endings that a set of running matches may have. With few matches it
 * enumerates all 3^n combinations; otherwise it draws a fixed number from a generator seeded by
 * the match count, so equal arguments give equal lists. Both paths share one mapping from the
 * digits 0, 1 and 2 to an outcome.
 */
#include "competition/swiss/OutcomeCombinations.h"

#include "competition/swiss/PreDrawLimits.h"

namespace qor::swiss {
namespace {

constexpr std::uint32_t kSeedBase = 12648430;
constexpr std::uint32_t kSeedSpread = 2654435761u;
constexpr std::uint32_t kMultiplier = 1664525;
constexpr std::uint32_t kIncrement = 1013904223;
constexpr double kRange = 4294967296.0;
constexpr int kOutcomeCount = 3;

MatchOutcome outcomeOf(int digit) {
    if (digit == 0) return MatchOutcome::LeftWins;
    return digit == 1 ? MatchOutcome::RightWins : MatchOutcome::Draw;
}

bool triesEveryCombination(int matchCount, int poolSize) {
    if (matchCount > EXHAUSTIVE_OUTCOMES_MAX_MATCHES) return false;
    if (poolSize <= EXHAUSTIVE_OUTCOMES_MAX_POOL) return true;
    // Three matches give 27 combinations and pass the limit of 60; four give 81 and fail. The
    // match cap above keeps this product at 729 or less.
    int combinations = 1;
    for (int match = 0; match < matchCount; ++match) combinations *= kOutcomeCount;
    return combinations <= SAMPLED_OUTCOME_COMBINATIONS;
}

std::vector<OutcomeCombination> everyCombination(int matchCount) {
    // Starting from one empty combination lets each pass triple the list; with no matches the
    // result is that single empty combination, not an empty list.
    std::vector<OutcomeCombination> combinations{OutcomeCombination{}};
    for (int match = 0; match < matchCount; ++match) {
        std::vector<OutcomeCombination> longer;
        longer.reserve(combinations.size() * kOutcomeCount);
        for (const OutcomeCombination& combination : combinations) {
            for (int digit = 0; digit < kOutcomeCount; ++digit) {
                longer.push_back(combination);
                longer.back().push_back(outcomeOf(digit));
            }
        }
        combinations = std::move(longer);
    }
    return combinations;
}

std::vector<OutcomeCombination> sampledCombinations(int matchCount) {
    const auto count = static_cast<std::size_t>(matchCount);
    // The uniform endings are put in by hand because random draws over many matches could easily
    // miss them.
    std::vector<OutcomeCombination> combinations{OutcomeCombination(count, MatchOutcome::LeftWins),
                                                 OutcomeCombination(count, MatchOutcome::RightWins),
                                                 OutcomeCombination(count, MatchOutcome::Draw)};
    LinearCongruentialGenerator random(LinearCongruentialGenerator::seedFor(matchCount));
    while (combinations.size() < static_cast<std::size_t>(SAMPLED_OUTCOME_COMBINATIONS)) {
        OutcomeCombination combination;
        combination.reserve(count);
        for (std::size_t match = 0; match < count; ++match) {
            combination.push_back(outcomeOf(static_cast<int>(random.next() * kOutcomeCount)));
        }
        combinations.push_back(std::move(combination));
    }
    return combinations;
}

}  // namespace

std::uint32_t LinearCongruentialGenerator::seedFor(int matchCount) {
    return kSeedBase ^ (static_cast<std::uint32_t>(matchCount) * kSeedSpread);
}

double LinearCongruentialGenerator::next() {
    // Unsigned arithmetic wraps at 2^32, which serves as the modulus. Dividing by the same 2^32
    // keeps the result below 1, so three times the value truncates to 0, 1 or 2.
    state_ = kMultiplier * state_ + kIncrement;
    return state_ / kRange;
}

std::vector<OutcomeCombination> outcomeCombinations(int matchCount, int poolSize) {
    if (triesEveryCombination(matchCount, poolSize)) return everyCombination(matchCount);
    return sampledCombinations(matchCount);
}

}  // namespace qor::swiss

#pragma once

#include <cstddef>

namespace qor::swiss {

// Drawing ahead needs enough free entries that one pair taken out still
// leaves the rest of the round a choice.
constexpr std::size_t MIN_FREE_ENTRIES_FOR_PREDRAW = 10;
// How far apart in points a pre-drawn pair may be, per completed round.
constexpr double PREDRAW_WINDOW_PER_ROUND = 0.4;
// Every outcome of the running matches is tried while that stays cheap.
constexpr int EXHAUSTIVE_OUTCOMES_MAX_MATCHES = 6;
constexpr int EXHAUSTIVE_OUTCOMES_MAX_POOL = 64;
// Otherwise this many outcome combinations are tried (also the count up to
// which every combination is tried whatever the pool size).
constexpr int SAMPLED_OUTCOME_COMBINATIONS = 60;
constexpr long long COMPLETABILITY_MAX_STEPS = 20000;

}  // namespace qor::swiss

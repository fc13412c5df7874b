#pragma once

#include <functional>
#include <vector>

#include "competition/swiss/PerfectMatching.h"

namespace qor::swiss {

// A complete round of a pool by pool index: its pairs and the bye (-1 none).
struct PoolRound {
    std::vector<Pair> pairs;
    int bye = -1;
};

// Approves a proposed round; the look-ahead is one.
using RoundCheck = std::function<bool(const std::vector<Pair>&, int)>;

}  // namespace qor::swiss

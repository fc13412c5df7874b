#pragma once

#include <functional>

#include "competition/swiss/PoolRound.h"
#include "competition/swiss/SwissPool.h"

namespace qor::swiss {

// Swaps partners between two pairs while that brings opponents closer in
// points, or in the standings at equal points; `allowed` must approve both new
// pairs and `check` (when given) the whole round after the swap.
void improveStandingsCloseness(const SwissPool& pool, PoolRound& round, const std::function<bool(int, int)>& allowed,
                               const RoundCheck& check);

}  // namespace qor::swiss

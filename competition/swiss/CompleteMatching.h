#pragma once

#include <optional>

#include "competition/swiss/PoolRound.h"
#include "competition/swiss/SearchStats.h"
#include "competition/swiss/SwissPool.h"

namespace qor::swiss {

// A round of the pool without rematches: the score window widens step by
// step, byes go first to entries without one, and `lookAhead` (when given)
// must approve the round; none when no rematch-free round exists. The steps
// of its searches are added to `stats` when given.
std::optional<PoolRound> completeMatching(const SwissPool& pool, const RoundCheck& lookAhead,
                                          SearchStats* stats = nullptr);

}  // namespace qor::swiss

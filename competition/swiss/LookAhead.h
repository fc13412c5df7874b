#pragma once

#include <vector>

#include "competition/swiss/PoolRound.h"
#include "competition/swiss/RoundHistory.h"
#include "competition/swiss/SwissPool.h"

namespace qor::swiss {

// Accepts a proposed round only if, after it, the whole group can still be
// paired once more without anyone meeting an earlier or the proposed opponent.
class LookAhead {
public:
    LookAhead(const std::vector<EntryId>& groupEntries, const RoundHistory& history, const SwissPool& pool);

    bool accepts(const std::vector<Pair>& pairs, int bye) const;

private:
    std::vector<std::vector<int>> unmet_;  // by group index, in group order
    std::vector<int> groupIndexOf_;        // by pool index
};

}  // namespace qor::swiss

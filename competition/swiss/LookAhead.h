#pragma once

#include <vector>

#include "competition/swiss/PoolRound.h"
#include "competition/swiss/RoundHistory.h"
#include "competition/swiss/SearchStats.h"
#include "competition/swiss/SwissPool.h"

namespace qor::swiss {

// Accepts a proposed round only if, after it, the whole group can still be
// paired once more without anyone meeting an earlier or the proposed opponent.
class LookAhead {
public:
    // The steps of each check are added to `stats` when given.
    LookAhead(const std::vector<EntryId>& groupEntries, const RoundHistory& history, const SwissPool& pool,
              SearchStats* stats = nullptr);

    // Remembers the further round it finds, so that later proposals can often be approved without a search.
    bool accepts(const std::vector<Pair>& pairs, int bye);

private:
    bool nextRoundAvoids(const std::vector<Pair>& pairs) const;

    std::vector<std::vector<int>> unmet_;  // by group index, in group order
    std::vector<int> groupIndexOf_;        // by pool index
    SearchStats* stats_;
    // The further round last found, as each group index's partner (-1 the bye); empty before.
    std::vector<int> nextRoundMates_;
};

}  // namespace qor::swiss

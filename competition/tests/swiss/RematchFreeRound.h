#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

#include "competition/swiss/MaximumMatching.h"
#include "competition/swiss/RoundHistory.h"

namespace qor::swiss::testing {

// Whether a round without rematches exists in which, for an odd field, one of
// `byeTakers` (positions in entries) rests; decided exactly by a maximum
// matching, independent of the pairing search.
inline bool rematchFreeRoundExists(const std::vector<EntryId>& entries, const RoundHistory& history,
                                   const std::vector<int>& byeTakers) {
    const int count = static_cast<int>(entries.size());
    const bool odd = count % 2 == 1;
    std::vector<std::vector<int>> adjacency(static_cast<std::size_t>(count + (odd ? 1 : 0)));
    for (int a = 0; a < count; ++a) {
        for (int b = 0; b < count; ++b) {
            if (a != b && !history.metBefore(entries[a], entries[b])) adjacency[a].push_back(b);
        }
    }
    if (odd) {
        for (const int taker : byeTakers) {
            adjacency[count].push_back(taker);
            adjacency[taker].push_back(count);
        }
    }
    const std::vector<int> mates = maximumMatching(adjacency);
    return std::count(mates.begin(), mates.end(), -1) == 0;
}

// The same with anyone allowed to rest.
inline bool rematchFreeRoundExists(const std::vector<EntryId>& entries, const RoundHistory& history) {
    std::vector<int> everyone(entries.size());
    std::iota(everyone.begin(), everyone.end(), 0);
    return rematchFreeRoundExists(entries, history, everyone);
}

// The entries by match points, their own order breaking ties, as standings would.
inline std::vector<EntryId> pointsOrder(const std::vector<EntryId>& entries, const RoundHistory& history) {
    std::vector<EntryId> order = entries;
    std::stable_sort(order.begin(), order.end(), [&history](const EntryId& a, const EntryId& b) {
        return history.pointsOf(a) > history.pointsOf(b);
    });
    return order;
}

}  // namespace qor::swiss::testing

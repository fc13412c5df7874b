#pragma once

#include <cstddef>
#include <vector>

#include "competition/modes/Schedule.h"
#include "engine/ids/IdKinds.h"

namespace qor {

// Pairs the entries of weight 0 against those of weight 2; entries of weight
// 1 even the two groups out. The second group turns by one place per round.
class SnakeDrawService {
public:
    SnakeDrawService() = delete;

    // Group 1 (weight 0) and group 2 (weight 2) in entry order, weight 1
    // joining group 1 while it is the smaller; with an empty group, the first
    // half against the second half reversed. The smaller group plays the
    // other rotated by roundIndex; leftovers get byes. Fails when entries and
    // weights differ in length; fewer than 2 entries give no match.
    static ModeRound calculateRound(const std::vector<EntryId>& entries, const std::vector<int>& weights,
                                    std::size_t roundIndex);

    // The list turned left by `by` places; unchanged once `by` reaches its size.
    template <class T>
    static std::vector<T> rotateArray(const std::vector<T>& list, std::size_t by) {
        if (by >= list.size()) return list;
        std::vector<T> rotated(list.begin() + static_cast<std::ptrdiff_t>(by), list.end());
        rotated.insert(rotated.end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(by));
        return rotated;
    }
};

}  // namespace qor

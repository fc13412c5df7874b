#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "competition/roundrobin/PermutationIterator.h"
#include "engine/ids/IdKinds.h"

namespace qor {

// Two entry numbers (1-based, in the order the entries are given) that meet.
using NumberPair = std::array<int, 2>;

// What the pair list of n entries is built from: the base run of entry
// numbers, the cycle the copies map them along, and how many copies follow.
struct RotationPlan {
    std::vector<int> base;
    std::vector<int> cycle;
    int copies = 0;
};

// The fixed rotation by which everyone meets everyone once per cycle. A
// cycle has n - 1 rounds for even n and n for odd n (one entry rests in
// each), none below 2 entries; home and away swap from cycle to cycle.
class RoundRobinService {
public:
    RoundRobinService() = delete;

    static int getNumberOfRoundRobinRounds(std::size_t entryCount);

    // The pairs of round `round` (from 0, beyond the first cycle too), left side first.
    static std::vector<std::pair<EntryId, EntryId>> roundRobinRound(const std::vector<EntryId>& entries,
                                                                    std::size_t round);

    static RotationPlan getPermutations(std::size_t entryCount);

    // The base, then `copies` copies of it in which 1 stays and every other
    // number moves k + 1 places along the cycle in copy k; consecutive numbers pair up.
    static std::vector<NumberPair> calculatePairs(const std::vector<int>& base, const std::vector<int>& cycle,
                                                  int copies);

    template <class T>
    static PermutationIterator<T> permuteIterator(std::vector<T> list) {
        return PermutationIterator<T>(std::move(list));
    }
};

}  // namespace qor

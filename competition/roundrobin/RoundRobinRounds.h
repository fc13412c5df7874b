#pragma once

#include <cstddef>
#include <vector>

#include "competition/modes/Schedule.h"
#include "engine/ids/IdKinds.h"

namespace qor {

// Rounds of the rotation as the modes store them.
class RoundRobinRounds {
public:
    RoundRobinRounds() = delete;

    // The matches of round `round`, then a bye for each entry that rests, in entry order.
    static ModeRound calculateRound(const std::vector<EntryId>& entries, std::size_t round);

    // One whole cycle: rounds start .. start + cycle length - 1.
    static Schedule calculateFull(const std::vector<EntryId>& entries, std::size_t start);
};

}  // namespace qor

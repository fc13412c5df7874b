#pragma once

#include <optional>
#include <vector>

#include "competition/modes/Schedule.h"

namespace qor {

// The rounds up to and with `last` (none for -1).
inline Schedule roundsUpTo(const Schedule& rounds, int last) {
    return Schedule(rounds.begin(), rounds.begin() + (last + 1));
}

// The winners of one round; none where the list stops short.
inline std::vector<std::optional<int>> roundWinners(const Winners& winners, int round) {
    if (round < 0 || static_cast<std::size_t>(round) >= winners.size()) return {};
    return winners[static_cast<std::size_t>(round)];
}

}  // namespace qor

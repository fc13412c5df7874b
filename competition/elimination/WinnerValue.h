#pragma once

#include <cstddef>
#include <optional>

#include "competition/modes/Schedule.h"

namespace qor {

// A stored winner names a side only when it is 0 or 1; a draw, a missing
// result or any other value means the match has no winner yet.
inline std::optional<std::size_t> winningSideIndex(std::optional<int> winner) {
    if (winner == 0 || winner == 1) return static_cast<std::size_t>(*winner);
    return std::nullopt;
}

// The winner of match `match` of round `round`; none where the list has no such place.
inline std::optional<int> winnerAt(const Winners& winners, std::size_t round, std::size_t match) {
    if (round >= winners.size() || match >= winners[round].size()) return std::nullopt;
    return winners[round][match];
}

}  // namespace qor

#pragma once

#include <optional>

#include "competition/modes/Schedule.h"

namespace qor {

// The three rounds of a poule: the seed's two matches; the winners' match and
// the losers' match; the barrage between the loser of the winners' match and
// the winner of the losers' match.
class PouleBracket {
public:
    PouleBracket() = delete;

    // The first round, from which the rest of the bracket follows.
    static Seed getSeedFromRounds(const Schedule& rounds);

    // The bracket of a seed of two matches with the known winners carried
    // forward. With a bye in the first round the losers' match holds only the
    // other match's loser, who advances by himself. The barrage is filled once
    // both matches of round 2 are decided.
    static Schedule updateBracket(const Seed& seed, const std::optional<Winners>& winners = std::nullopt);
};

}  // namespace qor

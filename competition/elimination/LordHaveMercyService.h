#pragma once

#include <optional>

#include "competition/modes/Schedule.h"

namespace qor {

// Single elimination of drawn doubles: the two partners of a winning team
// become opponents in the next round, each joined by a player of the other
// winning team that feeds the same match.
class LordHaveMercyService {
public:
    LordHaveMercyService() = delete;

    // Places a winning (or losing) pair: its first player into the first or
    // second place of the left team, its second player likewise on the right.
    // The match gets two team sides first when it lacks them.
    static void updateMatch(ModeMatch& match, const MatchSide& winnerPair, bool firstSlot);

    static Schedule updateBracket(const Seed& seed, const std::optional<Winners>& winners = std::nullopt);
};

}  // namespace qor

#pragma once

#include <functional>
#include <optional>

#include "competition/modes/Schedule.h"

namespace qor {

// How a side advancing into a later match takes its place there: into the
// first or the second slot.
using BracketPlacement = std::function<void(ModeMatch& match, const MatchSide& side, bool firstSlot)>;

// Single elimination. The whole bracket exists from the start, round 0 being
// the seed; the winners of each round move on, and the losers of the
// semi-finals meet in the third-place match (the round before the final).
class EliminationBracket {
public:
    EliminationBracket() = delete;

    // Every round of a bracket of size S with two empty slots per match.
    static Schedule createWinnerBracket(int bracketSize);
    static Winners createEmptyWinners(int bracketSize);

    // An empty bracket whose first round is the seed; fails unless the seed
    // has a power of two of matches.
    static Schedule seedElimination(const Seed& seed);

    // The bracket of the seed with the given winners carried forward. Winners
    // must have one list per round.
    static Schedule updateBracket(const Seed& seed, const std::optional<Winners>& winners = std::nullopt,
                                  const BracketPlacement& place = updateMatch);

    // A one-slot match (a bye) is won by its side; a two-slot match with both
    // sides filled by the side the winner value names. None otherwise: a
    // match waits for both its feeders.
    static std::optional<MatchSide> getWinner(const ModeMatch& match, std::optional<int> winner);
    // The other side of a decided two-slot match.
    static std::optional<MatchSide> getLoser(const ModeMatch& match, std::optional<int> winner);

    // A match without slots takes nothing, a one-slot match takes the side in
    // its only slot, any other the requested slot.
    static void updateMatch(ModeMatch& match, const MatchSide& side, bool firstSlot);

    // Takes one slot away: a two-slot match keeps its filled first slot, else
    // its second; a one-slot match is left without slots.
    static void reduceMatchLength(ModeMatch& match);

    static Seed getSeedFromBracket(const Schedule& bracket);
};

}  // namespace qor

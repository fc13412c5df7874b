/*
 * Works in two steps: the rounds are reduced to a small shape, then a row's place is read from
 * that shape and the row's own last round and losses. Last rounds count from 1, while the shape's
 * match counts are indexed from 0.
 */
#include "competition/standings/EliminationPlaces.h"

#include <algorithm>

namespace qor::standings {
namespace {

bool anyBye(const GroupRound& round) {
    return std::any_of(round.matches.begin(), round.matches.end(), isByeMatch);
}

bool anySkipped(const GroupRound& round) {
    return std::any_of(round.matches.begin(), round.matches.end(),
                       [](const Match& match) { return match.state == MatchState::Skipped; });
}

bool isFinal(int lastRound, int lost, const EliminationShape& shape) {
    const int rounds = shape.rounds;
    if (lastRound == rounds) return true;
    if (!shape.thirdPlacePlayed) return lost > 0;
    // Semi-final losers, with last round rounds - 2, still have the third-place match ahead and
    // stay open until they reach round rounds - 1.
    return (lastRound < rounds - 2 && lost == 1) || (lastRound == rounds - 1 && lost > 0);
}

}  // namespace

EliminationShape eliminationShape(const GroupRounds& rounds, const StandingsRules& rules) {
    EliminationShape shape;
    shape.rounds = static_cast<int>(rounds.size());
    for (const GroupRound& round : rounds) shape.matchesPerRound.push_back(static_cast<int>(round.matches.size()));
    if (rules.eliminationThirdPlace && shape.rounds >= 3) {
        // The list ends with semi-finals, third-place match and final, hence the offsets 3 and 2
        // and the minimum of three rounds.
        const GroupRound& semiFinals = rounds[shape.rounds - 3];
        const GroupRound& thirdPlace = rounds[shape.rounds - 2];
        shape.thirdPlacePlayed = !anyBye(semiFinals) && !anySkipped(thirdPlace);
    }
    return shape;
}

BracketPlace eliminationPlace(const StandingStats& stats, const EliminationShape& shape) {
    const int last = stats.lastRound;
    const int lost = stats.matchesLost;
    if (!isFinal(last, lost, shape)) return {0, false};
    if (last == shape.rounds) return {lost == 0 ? 1 : 2, true};
    // Both sides of a third-place match have already lost a semi-final, so a single loss means
    // that this match was won.
    if (last == shape.rounds - 1) return {lost == 1 ? 3 : 4, true};
    const bool known = last >= 1 && last <= static_cast<int>(shape.matchesPerRound.size());
    // With 4, 2, 1 and 1 matches per round, a first-round loser gets place 5.
    return {(known ? shape.matchesPerRound[last - 1] : 0) + 1, true};
}

}  // namespace qor::standings

/*
 * Small helpers that read the leading side and the bye status from a match and record places under
 * a side's standings keys.
 */
#include "competition/standings/BracketPlace.h"

#include "competition/standings/StatsKeys.h"

namespace qor::standings {

std::optional<int> sideWithMostPoints(const Match& match) {
    if (!match.points || (*match.points)[0] == (*match.points)[1]) return std::nullopt;
    return (*match.points)[0] > (*match.points)[1] ? 0 : 1;
}

bool isByeMatch(const Match& match) {
    // A match with two sides counts too when its state is Bye.
    return match.entries.size() < 2 || match.state == MatchState::Bye;
}

void placeSide(BracketPlaces& places, const MatchSide& side, BracketPlace place) {
    // Overwrites an earlier place, so the last call for a key wins.
    for (const std::string& key : statsKeys(side)) places[key] = place;
}

}  // namespace qor::standings

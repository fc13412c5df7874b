/*
 * Places a poule's entries from fixed positions in its match list. The rounds are joined into one
 * list first, so how the matches are spread over them does not matter.
 */
#include "competition/standings/PoulePlaces.h"

#include <cstddef>
#include <vector>

namespace qor::standings {
namespace {

constexpr std::size_t kPouleMatches = 5;
constexpr std::size_t kWinnersMatch = 2;
constexpr std::size_t kLosersMatch = 3;
constexpr std::size_t kBarrage = 4;

// Gives the place to the match's winner (or its loser) once it has points.
void placeBy(BracketPlaces& places, const Match& match, bool winner, int place) {
    const std::optional<int> won = sideWithMostPoints(match);
    // A level match places nobody, and the size check keeps the other side's index, 1 - *won,
    // within the entries.
    if (!won || match.entries.size() < 2) return;
    placeSide(places, match.entries[winner ? *won : 1 - *won], {place, true});
}

}  // namespace

BracketPlaces poulePlaces(const GroupRounds& rounds) {
    std::vector<Match> matches;
    for (const GroupRound& round : rounds) matches.insert(matches.end(), round.matches.begin(), round.matches.end());
    BracketPlaces places;
    // Must come before the fixed indexes below are used, which reach up to 4.
    if (matches.size() != kPouleMatches) return places;
    placeBy(places, matches[kWinnersMatch], true, 1);
    placeBy(places, matches[kBarrage], true, 2);
    placeBy(places, matches[kBarrage], false, 3);
    placeBy(places, matches[kLosersMatch], false, 4);
    return places;
}

}  // namespace qor::standings

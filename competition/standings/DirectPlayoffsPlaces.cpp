/*
 * Walks the matches in round order with one running counter and turns each of them into final or
 * provisional places through placeSide.
 */
#include "competition/standings/DirectPlayoffsPlaces.h"

namespace qor::standings {

BracketPlaces directPlayoffsPlaces(const GroupRounds& rounds) {
    BracketPlaces places;
    int n = 0;
    for (const GroupRound& round : rounds) {
        for (const Match& match : round.matches) {
            const int upper = 2 * n + 1;
            // Counted before any skip, so a match without entries still uses up its pair of places
            // and later matches keep theirs: the third match plays for 5 and 6 either way.
            ++n;
            if (match.entries.empty()) continue;
            if (isByeMatch(match)) {
                placeSide(places, match.entries.front(), {upper, true});
                continue;
            }
            const std::optional<int> winner =
                match.state == MatchState::Played ? sideWithMostPoints(match) : std::nullopt;
            if (winner) {
                placeSide(places, match.entries[*winner], {upper, true});
                placeSide(places, match.entries[1 - *winner], {upper + 1, true});
                continue;
            }
            for (const MatchSide& side : match.entries) placeSide(places, side, {upper, false});
        }
    }
    return places;
}

}  // namespace qor::standings

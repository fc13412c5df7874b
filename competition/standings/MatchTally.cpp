/*
 * Reduces raw scores step by step: set values add up to goals, set wins decide an encounter, and
 * encounter wins decide the match. The counts are kept per side, so that rating can read the
 * result from either one.
 */
#include "competition/standings/MatchTally.h"

#include <cstdlib>

namespace qor::standings {
namespace {

std::array<int, 2> setValues(const SetScore& set, bool quickEntry) {
    const int left = set[0].value_or(0);
    const int right = set[1].value_or(0);
    if (!quickEntry) return {left, right};
    // Quick entry keeps just who was ahead: 5:2 becomes 1:0, 4:4 becomes 1:1, and a set with no
    // scores also becomes 1:1.
    return {left < right ? 0 : 1, right < left ? 0 : 1};
}

}  // namespace

int MatchTally::goalDifference() const {
    return std::abs(sides[0].goals - sides[1].goals);
}

MatchTally tallyMatch(const std::vector<EncounterResult>& encounters, const StandingsRules& rules) {
    MatchTally tally;
    for (std::size_t k = 0; k < encounters.size(); ++k) {
        const bool quickEntry = rules.configuration(k).quickEntry;
        std::array<int, 2> sets{0, 0};
        for (const SetScore& set : encounters[k]) {
            const std::array<int, 2> values = setValues(set, quickEntry);
            tally.sides[0].goals += values[0];
            tally.sides[1].goals += values[1];
            if (values[0] > values[1]) ++sets[0];
            if (values[1] > values[0]) ++sets[1];
        }
        for (int side = 0; side < 2; ++side) {
            const int other = 1 - side;
            tally.sides[side].setsWon += sets[side];
            if (sets[side] > sets[other]) ++tally.sides[side].encountersWon;
            if (sets[side] < sets[other]) ++tally.sides[side].encountersLost;
            // An encounter without sets stands at 0:0 and counts as drawn for both sides.
            if (sets[side] == sets[other]) ++tally.sides[side].encountersDrawn;
        }
    }
    const int leftWins = tally.sides[0].encountersWon;
    const int rightWins = tally.sides[1].encountersWon;
    // Goals and sets do not break a tie: one encounter won by each side leaves winner empty.
    if (leftWins != rightWins) tally.winner = leftWins > rightWins ? 0 : 1;
    return tally;
}

}  // namespace qor::standings

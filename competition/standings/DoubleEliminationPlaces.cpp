/*
 * Reads a row's place from its last round and its losses alone, without looking at the bracket:
 * rounds near the end are answered directly, the others from the size of a loser-bracket column.
 */
#include "competition/standings/DoubleEliminationPlaces.h"

#include <cmath>

#include "competition/standings/Rounding.h"

namespace qor::standings {
namespace {

// Matches of loser-bracket column `column` in a bracket of `columns` loser columns.
int loserColumnMatches(int column, int columns) {
    if (column >= columns - 1) return 1;
    const int exponent = static_cast<int>(std::floor((columns - column - 2) / 2.0));
    return 1 << exponent;
}

}  // namespace

BracketPlace doubleEliminationPlace(const StandingStats& stats, int rounds, bool wonLastMatch) {
    const int last = stats.lastRound;
    if (last != rounds && stats.matchesLost <= 1) return {0, false};
    if (last == rounds) return {wonLastMatch ? 1 : 2, true};
    if (last == rounds - 1) return {3, true};
    if (last == rounds - 3) return {4, true};
    const int loserColumns = rounds - (rounds + 2) / 3 - 1;
    // With 8 rounds there are 4 loser columns: a row out in round 2 gets k = 1 and 2 matches, so
    // place 7; one out in round 3 gets k = 2 and place 5.
    const int k = static_cast<int>(roundHalfUp((last - 2) / 3.0 * 2)) + 1;
    const int matches = loserColumnMatches(k - 2, loserColumns);
    return {k % 2 != 0 ? 3 * matches + 1 : 2 * matches + 1, true};
}

}  // namespace qor::standings

/*
 * Covers the life of one standings record: head-to-head balances change while matches are rated,
 * differences and the average are derived once counting is done, and the values are then copied
 * into a JSON row.
 */
#include "competition/standings/StandingStats.h"

#include "competition/standings/Rounding.h"

namespace qor::standings {

void StandingStats::addHeadToHead(const std::string& opponentKey, int change) {
    // A new opponent starts at 0; two wins and one loss against the same key leave a balance of 1.
    const int before = opponents.contains(opponentKey) ? opponents[opponentKey].get<int>() : 0;
    opponents[opponentKey] = before + change;
}

void StandingStats::updateDerivedValues() {
    // These values are a snapshot: if a counter changes afterwards, they stay as they are until
    // the next call.
    matchesDiff = matchesWon - matchesLost;
    setsDiff = setsWon - setsLost;
    encounterDiff = encounterWon - encounterLost;
    goalsDiff = goals - goalsIn;
    // A record without matches gets 0 instead of a division by zero.
    pointsPerMatch = matches > 0 ? roundTo2Decimals(points / matches) : 0;
}

void StandingStats::writeTo(Json& row) const {
    // Members of the row with these names are replaced; others stay untouched.
    row["matches"] = matches;
    row["points"] = points;
    row["pointsPerMatch"] = pointsPerMatch;
    row["correctedPointsPerMatch"] = correctedPointsPerMatch;
    row["hasCorrectedValue"] = hasCorrectedValue;
    row["matchesWon"] = matchesWon;
    row["matchesLost"] = matchesLost;
    row["matchesDraw"] = matchesDraw;
    row["matchesDiff"] = matchesDiff;
    row["setsWon"] = setsWon;
    row["setsLost"] = setsLost;
    row["setsDiff"] = setsDiff;
    row["encounterWon"] = encounterWon;
    row["encounterLost"] = encounterLost;
    row["encounterDraw"] = encounterDraw;
    row["encounterDiff"] = encounterDiff;
    row["goals"] = goals;
    row["goalsIn"] = goalsIn;
    row["goalsDiff"] = goalsDiff;
    row["bh1"] = bh1;
    row["bh2"] = bh2;
    row["averageBh1"] = averageBh1;
    row["averageBh2"] = averageBh2;
    row["sb"] = sb;
    row["opponents"] = opponents;
    row["lives"] = lives;
    // Not yet the last word in group standings: the sorted position later replaces rank, and
    // result too when it is -1.
    row["rank"] = rank;
    row["result"] = result;
    row["prelimResult"] = prelimResult;
    row["lastRound"] = lastRound;
    row["firstRound"] = firstRound;
    row["finalResult"] = finalResult;
}

}  // namespace qor::standings

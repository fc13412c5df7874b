/*
 * Credits a side with the points its opponents hold at the end: in full for a win, half for a
 * draw, nothing for a loss. Points are read and sb is written, so one match's credit does not feed
 * into another's.
 */
#include "competition/standings/SonnebornBerger.h"

#include <string>

#include "competition/helpers/SideKeys.h"
#include "competition/standings/Rounding.h"

namespace qor::standings {
namespace {

double pointsOf(StatsTable& table, const std::vector<std::string>& keys) {
    double sum = 0;
    for (const std::string& key : keys) sum += table[key].points;
    return sum;
}

// The side's key and, for a drawn team, its players add the share of what the other side holds.
void credit(StatsTable& table, const MatchSide& own, const MatchSide& other, double share) {
    table[entryKey(own)].sb += share * table[entryKey(other)].points;
    if (!isDrawnTeam(own)) return;
    const double opposing = pointsOf(table, memberKeys(other));
    // Against players with 4 and 3 points, a win adds 7 to each player of the team and a draw 3.5.
    for (const std::string& member : memberKeys(own)) table[member].sb += share * opposing;
}

}  // namespace

void addSonnebornBerger(StatsTable& table, const std::vector<RatedMatch>& playedMatches) {
    for (const RatedMatch& match : playedMatches) {
        if (match.tally.winner) {
            const int winner = *match.tally.winner;
            credit(table, match.sides[winner], match.sides[1 - winner], 1);
        } else {
            credit(table, match.sides[0], match.sides[1], 0.5);
            credit(table, match.sides[1], match.sides[0], 0.5);
        }
    }
    // Rounded once after all credits, so that rounding errors do not add up from match to match.
    for (auto& entry : table) entry.second.sb = roundTo2Decimals(entry.second.sb);
}

}  // namespace qor::standings

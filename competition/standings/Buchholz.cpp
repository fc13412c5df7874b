/*
 * Rates entries by the strength of their opponents in two passes over the played matches, followed
 * by a step that divides and rounds. The first pass collects the opponents' points and points per
 * match, the second builds on the finished results of the first. Sums are added to what the rows
 * already hold, so bh1 and bh2 must start at zero and a second call on the same table would count
 * again.
 */
#include "competition/standings/Buchholz.h"

#include <functional>
#include <map>
#include <string>

#include "competition/helpers/SideKeys.h"
#include "competition/standings/Rounding.h"

namespace qor::standings {
namespace {

using Counts = std::map<std::string, int>;
using Values = std::map<std::string, double>;
using ValueOf = std::function<double(const std::string& key)>;

double sumOver(const std::vector<std::string>& keys, const ValueOf& value) {
    double sum = 0;
    for (const std::string& key : keys) sum += value(key);
    return sum;
}

// Calls add(key, opponent value sum, opponent count) for the side's key and,
// for a drawn team, for each of its players.
template <class Add>
void forEachSideOf(const RatedMatch& match, const ValueOf& value, Add add) {
    for (int side = 0; side < 2; ++side) {
        const MatchSide& own = match.sides[side];
        const MatchSide& other = match.sides[1 - side];
        // The side as a whole has met one opponent, however many players that opponent has.
        add(entryKey(own), value(entryKey(other)), 1);
        if (!isDrawnTeam(own)) continue;
        const std::vector<std::string> opposing = memberKeys(other);
        for (const std::string& member : memberKeys(own)) {
            // In a two against two match each player gets the sum over both opponents and a count
            // of 2, so the later division gives a mean per opposing player.
            add(member, sumOver(opposing, value), static_cast<int>(opposing.size()));
        }
    }
}

}  // namespace

void addBuchholz(StatsTable& table, const std::vector<RatedMatch>& playedMatches) {
    Counts opponentCount;
    Values opponentPointsPerMatch;
    const ValueOf points = [&table](const std::string& key) { return table[key].points; };
    const ValueOf pointsPerMatch = [&table](const std::string& key) { return table[key].pointsPerMatch; };
    for (const RatedMatch& match : playedMatches) {
        // Writes bh1 while reading points, so the order of the matches does not affect the sums.
        forEachSideOf(match, points, [&table](const std::string& key, double sum, int) { table[key].bh1 += sum; });
        forEachSideOf(match, pointsPerMatch,
                      [&opponentPointsPerMatch, &opponentCount](const std::string& key, double sum, int count) {
                          opponentPointsPerMatch[key] += sum;
                          opponentCount[key] += count;
                      });
    }

    Values averageOpponent;
    // Left unrounded, because these values feed the second pass. Opponents with 2 and 1 points per
    // match give 1.5.
    for (const auto& [key, count] : opponentCount) averageOpponent[key] = opponentPointsPerMatch[key] / count;
    Values opponentAverages;
    const ValueOf bh1 = [&table](const std::string& key) { return table[key].bh1; };
    const ValueOf average = [&averageOpponent](const std::string& key) {
        const auto found = averageOpponent.find(key);
        return found == averageOpponent.end() ? 0.0 : found->second;
    };
    // Needs its own loop: bh1 and the averages of an opponent are complete only after all matches
    // have gone through the first pass.
    for (const RatedMatch& match : playedMatches) {
        forEachSideOf(match, bh1, [&table](const std::string& key, double sum, int) { table[key].bh2 += sum; });
        forEachSideOf(match, average,
                      [&opponentAverages](const std::string& key, double sum, int) { opponentAverages[key] += sum; });
    }

    for (auto& [key, stats] : table) {
        const auto counted = opponentCount.find(key);
        // Rows without a counted opponent are set to zero, which also avoids dividing by zero
        // below.
        if (counted == opponentCount.end() || counted->second == 0) {
            stats.bh1 = stats.bh2 = stats.averageBh1 = stats.averageBh2 = 0;
            continue;
        }
        stats.averageBh1 = roundTo2Decimals(opponentPointsPerMatch[key] / counted->second);
        // The count from the first pass fits here too, as both passes visit the same matches.
        // Opponent averages of 1.5 and 1 give 1.25.
        stats.averageBh2 = roundTo2Decimals(opponentAverages[key] / counted->second);
    }
}

}  // namespace qor::standings

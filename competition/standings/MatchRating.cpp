/*
 * Adds one match result to the running stats of the keys on both sides. A key first gets the
 * counts from its own side's view, then the outcome with points, lives and head-to-head. A rated
 * bye becomes an artificial match and takes the same path. Calls must come in round order, because
 * lastRound is simply overwritten.
 */
#include "competition/standings/MatchRating.h"

#include <string>
#include <utility>
#include <vector>

#include "competition/standings/ByeEncounters.h"

namespace qor::standings {
namespace {

// Winner's and loser's points: a close result gives both something.
std::pair<double, double> decidedPoints(const MatchTally& tally, const StandingsRules& rules) {
    // The goals of the whole match decide: with closeMatchDifference 2, a 10:8 total is close and
    // 10:7 is not. Draws do not get here.
    if (rules.useCloseMatchRating && tally.goalDifference() <= rules.closeMatchDifference) {
        return {rules.closeMatchPointsWin, rules.closeMatchPointsLoose};
    }
    return {rules.pointsForWin, 0};
}

void countPlayed(StandingStats& stats, const MatchTally& tally, int side, int roundNumber) {
    const SideTally& own = tally.sides[side];
    const SideTally& other = tally.sides[1 - side];
    stats.lastRound = roundNumber;
    // -1 stands for no counted round yet, so later rounds leave the first one alone.
    if (stats.firstRound == -1) stats.firstRound = roundNumber;
    ++stats.matches;
    stats.goals += own.goals;
    stats.goalsIn += other.goals;
    stats.setsWon += own.setsWon;
    // Taken from the other side's won sets, so a level set counts as lost for neither.
    stats.setsLost += other.setsWon;
    stats.encounterWon += own.encountersWon;
    stats.encounterLost += own.encountersLost;
    stats.encounterDraw += own.encountersDrawn;
}

void countOutcome(StandingStats& stats, const RatedMatch& match, int side, const std::vector<std::string>& opponents,
                  const StandingsRules& rules) {
    if (!match.tally.winner) {
        ++stats.matchesDraw;
        stats.points += rules.pointsForDraw;
        // Leaves before the head-to-head update, so a draw does not change the balance against the
        // opponents.
        return;
    }
    const auto [winnerPoints, loserPoints] = decidedPoints(match.tally, rules);
    const bool won = *match.tally.winner == side;
    if (won) {
        ++stats.matchesWon;
        stats.points += winnerPoints;
    } else {
        ++stats.matchesLost;
        --stats.lives;
        stats.points += loserPoints;
    }
    for (const std::string& opponent : opponents) stats.addHeadToHead(opponent, won ? 1 : -1);
}

}  // namespace

void rateMatch(StatsTable& table, const RatedMatch& match, int roundNumber, const StandingsRules& rules) {
    for (int side = 0; side < 2; ++side) {
        const std::vector<std::string> opponents = statsKeys(match.sides[1 - side]);
        for (const std::string& key : statsKeys(match.sides[side])) {
            StandingStats& stats = table[key];
            countPlayed(stats, match.tally, side, roundNumber);
            countOutcome(stats, match, side, opponents, rules);
        }
    }
}

void rateBye(StatsTable& table, const MatchSide& side, int roundNumber, const StandingsRules& rules) {
    // Set even when byes are not rated, so that the row still shows it reached this round; nothing
    // else changes in that case.
    for (const std::string& key : statsKeys(side)) table[key].lastRound = roundNumber;
    if (!rules.byeRating) return;
    const RatedMatch bye{{side, EntryId(kByeOpponent)}, tallyMatch(byeEncounters(rules), rules)};
    rateMatch(table, bye, roundNumber, rules);
}

}  // namespace qor::standings

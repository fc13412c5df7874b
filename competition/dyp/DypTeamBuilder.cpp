/*
 * Draws one round from start to end: sampling picks the teams, a repair step swaps out repeated
 * partners, a pairing step decides who meets whom, and the places are turned back into ids for the
 * matches. The first round has no history to rate and takes its own path.
 */
#include "competition/dyp/DypTeamBuilder.h"

#include <numeric>
#include <stdexcept>

#include "competition/dyp/ByeFreeTeams.h"
#include "competition/dyp/DrawnSides.h"

namespace qor {

ModeRound DypTeamBuilder::calculateRound(RandomSource& random, const std::vector<EntryId>& players,
                                         const Schedule& rounds, int teamSize, bool preventByes) {
    if (teamSize < 1) throw std::invalid_argument("numPlayersPerTeam must be at least 1");
    // Where no even split exists the round has byes after all.
    const bool withoutByes = preventByes && canDrawWithoutByes(static_cast<int>(players.size()), teamSize);
    if (rounds.empty()) return firstRound(random, players, teamSize, withoutByes);

    const DypRating rating(players, rounds, teamSize);
    TeamCombination best = findBestRoundCombination(random, rating, withoutByes);
    // Repair comes before pairing, because swapping players changes the opponent ratings that the
    // pairing sorts by.
    repairRepeatedPartnerPairs(rating, best.teams);
    optimizeMatchPairings(rating, best.teams);
    std::vector<std::vector<EntryId>> teams;
    for (const DrawnTeam& team : best.teams) teams.push_back(rating.idsAt(team));
    return createMatches(teams, rating.idsAt(best.resting));
}

bool DypTeamBuilder::canDrawWithoutByes(int count, int teamSize) {
    // An empty result below is read as no possible split, so zero players has to be answered
    // first.
    if (count == 0) return true;
    std::vector<int> players(static_cast<std::size_t>(count));
    std::iota(players.begin(), players.end(), 0);
    return !byeFreeTeams(players, teamSize).empty();
}

ModeRound DypTeamBuilder::createMatches(const std::vector<std::vector<EntryId>>& teams,
                                        const std::vector<EntryId>& resting) {
    ModeRound round;
    std::size_t left = 0;
    for (; left + 1 < teams.size(); left += 2) round.push_back({drawnSide(teams[left]), drawnSide(teams[left + 1])});
    // With five teams the loop stops at left = 4, and that team joins the resting players in the
    // single one-side match.
    std::vector<EntryId> rest = left < teams.size() ? teams[left] : std::vector<EntryId>{};
    rest.insert(rest.end(), resting.begin(), resting.end());
    if (!rest.empty()) round.push_back({drawnSide(rest)});
    return round;
}

}  // namespace qor

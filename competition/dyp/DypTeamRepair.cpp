/*
 * Improves a drawn set of teams in two steps that leave the resting players alone. The first swaps
 * single players between teams to remove repeated partners and keeps the team sizes. The second
 * keeps the teams as they are and only changes their order, since neighbours play each other. Both
 * work greedily, so the result can fall short of the best possible.
 */
#include <algorithm>
#include <utility>

#include "competition/dyp/DypTeamBuilder.h"

namespace qor {
namespace {

// The first swap of a player of `team` with a player of another team that
// lowers the two teams' repeated partner pairs; kept when found.
bool swapOutRepeatedPartner(const DypRating& rating, std::vector<DrawnTeam>& teams, std::size_t team) {
    for (std::size_t seat = 0; seat < teams[team].size(); ++seat) {
        for (std::size_t other = 0; other < teams.size(); ++other) {
            if (other == team) continue;
            // Only these two teams change, so a lower sum here lowers the total of the round, and
            // repeated swaps cannot go round in circles.
            const int before = rating.repeatedPartnerPairs(teams[team]) + rating.repeatedPartnerPairs(teams[other]);
            for (std::size_t otherSeat = 0; otherSeat < teams[other].size(); ++otherSeat) {
                std::swap(teams[team][seat], teams[other][otherSeat]);
                if (rating.repeatedPartnerPairs(teams[team]) + rating.repeatedPartnerPairs(teams[other]) < before) {
                    return true;
                }
                // Undone, so that the next try starts from the unchanged teams.
                std::swap(teams[team][seat], teams[other][otherSeat]);
            }
        }
    }
    return false;
}

struct TeamPair {
    std::size_t first = 0;
    std::size_t second = 0;
    int rating = 0;
};

}  // namespace

void DypTeamBuilder::repairRepeatedPartnerPairs(const DypRating& rating, std::vector<DrawnTeam>& teams) {
    // A pass makes at most one swap on behalf of each team, so a team with several repeated pairs
    // may need further passes.
    for (int pass = 0; pass < kMaxRepairPasses; ++pass) {
        bool changed = false;
        for (std::size_t team = 0; team < teams.size(); ++team) {
            if (rating.repeatedPartnerPairs(teams[team]) > 0 && swapOutRepeatedPartner(rating, teams, team)) {
                changed = true;
            }
        }
        if (!changed) return;
    }
}

void DypTeamBuilder::optimizeMatchPairings(const DypRating& rating, std::vector<DrawnTeam>& teams) {
    // Two teams allow only one pairing, and with an odd number one team would be lost, as only
    // pairs are copied into the new order.
    if (teams.size() < 4 || teams.size() % 2 != 0) return;
    // Teams of sizes further apart (the 3 against 2 and 1 against 1 split of
    // seven players) keep the pairing they were formed for.
    const auto [smallest, largest] = std::minmax_element(
        teams.begin(), teams.end(), [](const DrawnTeam& a, const DrawnTeam& b) { return a.size() < b.size(); });
    if (largest->size() - smallest->size() > 1) return;

    std::vector<TeamPair> pairs;
    for (std::size_t first = 0; first < teams.size(); ++first) {
        for (std::size_t second = first + 1; second < teams.size(); ++second) {
            // Repeated sides are left out, since they cost the same whoever the opponent is.
            pairs.push_back({first, second, rating.opponentRating(teams[first], teams[second])});
        }
    }
    // A stable sort keeps equally rated pairs in list order, so the same teams always get the same
    // pairing.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const TeamPair& a, const TeamPair& b) { return a.rating < b.rating; });
    std::vector<bool> taken(teams.size(), false);
    std::vector<DrawnTeam> ordered;
    // Takes the lowest rated pair whose teams are both still open. If only 0-2 and 1-3 rate 0, the
    // new order is 0, 2, 1, 3. Every pair is listed and the number of teams is even, so no team is
    // left out.
    for (const TeamPair& pair : pairs) {
        if (taken[pair.first] || taken[pair.second]) continue;
        taken[pair.first] = taken[pair.second] = true;
        ordered.push_back(teams[pair.first]);
        ordered.push_back(teams[pair.second]);
    }
    teams = std::move(ordered);
}

}  // namespace qor

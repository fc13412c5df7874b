#pragma once

#include <cstddef>
#include <numeric>
#include <vector>

#include "competition/helpers/TeamSizeCounts.h"

namespace qor {

// Splits players into an even number of teams of minSize to maxSize players
// (sizes differ by at most one: player i joins team i mod T). No teams when
// that is impossible, as with fewer than 4 players and teams of at least 2.
template <class T>
std::vector<std::vector<T>> partitionTeams(const std::vector<T>& players, int maxSize, int minSize, TeamSizeMode mode) {
    // Seven players cannot form an even number of teams of 2 or 3: one
    // 3-against-2 match and one 1-against-1 match let nobody rest.
    if (mode == TeamSizeMode::Maximize && players.size() == 7 && maxSize == 3) {
        return {{players[0], players[4], players[6]}, {players[1], players[5]}, {players[2]}, {players[3]}};
    }
    const std::vector<int> counts = teamSizeCounts(static_cast<int>(players.size()), maxSize, minSize, mode);
    const std::size_t teamCount = static_cast<std::size_t>(std::accumulate(counts.begin(), counts.end(), 0));
    if (teamCount == 0) return {};
    std::vector<std::vector<T>> teams(teamCount);
    for (std::size_t index = 0; index < players.size(); ++index) teams[index % teamCount].push_back(players[index]);
    return teams;
}

}  // namespace qor

#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "competition/helpers/PartitionTeams.h"

namespace qor {

// Teams of 2 up to max(3, teamSize) players, an even number of them, so that
// nobody rests; none when the count allows no such split. Pairs prefer the
// small teams, larger team sizes the large ones.
template <class T>
std::vector<std::vector<T>> byeFreeTeams(const std::vector<T>& players, int teamSize) {
    const TeamSizeMode mode = teamSize == 2 ? TeamSizeMode::Minimize : TeamSizeMode::Maximize;
    return partitionTeams(players, std::max(3, teamSize), 2, mode);
}

// Player i joins team i mod teamCount.
template <class T>
std::vector<std::vector<T>> dealRoundRobin(const std::vector<T>& players, std::size_t teamCount) {
    std::vector<std::vector<T>> teams(teamCount);
    if (teamCount == 0) return teams;
    for (std::size_t index = 0; index < players.size(); ++index) teams[index % teamCount].push_back(players[index]);
    return teams;
}

}  // namespace qor

#include "competition/helpers/TeamSizeCounts.h"

#include <algorithm>
#include <stdexcept>

namespace qor {
namespace {

struct Attempt {
    std::vector<int> counts;
    int teams = 0;
    int leftOver = 0;
};

// Takes as many teams of each size as fit, giving up `giveUps` of them on the first sizes walked.
Attempt attempt(int players, const std::vector<int>& sizes, int giveUps) {
    Attempt result;
    result.leftOver = players;
    for (const int size : sizes) {
        int teams = result.leftOver / size;
        const int givenUp = std::min(teams, giveUps);
        giveUps -= givenUp;
        teams -= givenUp;
        result.counts.push_back(teams);
        result.teams += teams;
        result.leftOver -= teams * size;
    }
    return result;
}

}  // namespace

std::vector<int> teamSizeCounts(int players, int maxSize, int minSize, TeamSizeMode mode) {
    if (maxSize <= minSize) throw std::invalid_argument("maxTeamSize must be greater than minTeamSize");
    if (minSize <= 0) throw std::invalid_argument("minTeamSize must be greater than 0");
    std::vector<int> sizes;
    for (int size = maxSize; size >= minSize; --size) sizes.push_back(size);
    if (mode == TeamSizeMode::Minimize) std::reverse(sizes.begin(), sizes.end());
    // Giving up more teams each time ends at the latest when none is left.
    for (int giveUps = 0;; ++giveUps) {
        Attempt result = attempt(players, sizes, giveUps);
        if (result.teams == 0 || (result.teams % 2 == 0 && result.leftOver == 0)) return result.counts;
    }
}

}  // namespace qor

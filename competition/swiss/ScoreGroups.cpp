/*
 * Sorts entries by half-points and then by standings, cuts them into blocks of equal score, evens
 * out odd blocks and stores each entry's block and rank. The deviation of a pair is then computed
 * from these stored places alone. Both input lists must have the same length.
 */
#include "competition/swiss/ScoreGroups.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

namespace qor::swiss {

ScoreGroups::ScoreGroups(const std::vector<int>& halfPoints, const std::vector<int>& positions)
    : places_(halfPoints.size()) {
    std::vector<int> order(halfPoints.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&halfPoints, &positions](int a, int b) {
        if (halfPoints[a] != halfPoints[b]) return halfPoints[a] > halfPoints[b];
        return positions[a] < positions[b];
    });

    std::vector<std::vector<int>> blocks;
    for (std::size_t index = 0; index < order.size(); ++index) {
        if (index == 0 || halfPoints[order[index]] != halfPoints[order[index - 1]]) blocks.emplace_back();
        blocks.back().push_back(order[index]);
    }
    // Working from the top, each odd block takes the best entry left below it: sizes 3, 3 and 2
    // become 4, 2 and 2. With an odd total the last odd block finds nothing below and stays odd.
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        if (blocks[block].size() % 2 == 0) continue;
        std::size_t below = block + 1;
        while (below < blocks.size() && blocks[below].empty()) ++below;
        if (below == blocks.size()) continue;
        blocks[block].push_back(blocks[below].front());
        blocks[below].erase(blocks[below].begin());
    }
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        const std::vector<int>& members = blocks[block];
        for (std::size_t rank = 0; rank < members.size(); ++rank) {
            places_[members[rank]] = Place{static_cast<int>(block), static_cast<int>(rank),
                                           static_cast<int>(members.size()), positions[members[rank]]};
        }
    }
}

int ScoreGroups::dutchDeviation(int a, int b) const {
    const Place& first = placeOf(a);
    const Place& second = placeOf(b);
    // In a block of 6, ranks 0 and 3 give |3 - 3| = 0, while ranks 0 and 1 give |1 - 3| = 2.
    if (first.block == second.block) return std::abs(std::abs(first.rank - second.rank) - first.blockSize / 2);
    // Adding the pool size lifts this above the values within a block, which stay below the
    // block's own size.
    return static_cast<int>(places_.size()) + std::abs(first.position - second.position);
}

const ScoreGroups::Place& ScoreGroups::placeOf(int entry) const {
    if (entry < 0 || static_cast<std::size_t>(entry) >= places_.size() || places_[entry].block < 0) {
        throw std::out_of_range("dutchDev: entry is not part of the model pool");
    }
    return places_[entry];
}

}  // namespace qor::swiss

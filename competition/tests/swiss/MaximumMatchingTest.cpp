/*
 * Checks maximumMatching on general graphs, given as neighbour lists. The result holds each
 * vertex's partner, or -1 for a single one. Random graphs are compared with an exhaustive search,
 * and one fixed graph covers an odd cycle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "competition/swiss/MaximumMatching.h"
#include "competition/tests/swiss/MatchingGraphs.h"

namespace qor::swiss {
namespace {

using testing::adjacencyOf;

// The size of a maximum matching by trying everything; small graphs only.
int bruteForceMaximum(const std::vector<std::vector<int>>& adjacency, std::vector<char>& used, int from) {
    // Vertices before from are already settled, so the search goes on with the next unused one. It
    // either stays single or takes a free partner, and the best count of all choices wins. The
    // marks are undone on return, so used comes back as it was passed.
    const int size = static_cast<int>(adjacency.size());
    while (from < size && used[from]) ++from;
    if (from == size) return 0;
    used[from] = 1;
    int best = bruteForceMaximum(adjacency, used, from + 1);
    for (const int partner : adjacency[from]) {
        if (used[partner]) continue;
        used[partner] = 1;
        best = std::max(best, 1 + bruteForceMaximum(adjacency, used, from + 1));
        used[partner] = 0;
    }
    used[from] = 0;
    return best;
}

TEST(MaximumMatching, FindsAsManyPairsAsExhaustiveSearchOnRandomGraphs) {
    // The fixed seed gives the same graphs on every run, so a failing trial can be repeated.
    std::mt19937 random(20261216);
    for (int trial = 0; trial < 300; ++trial) {
        const int size = 1 + static_cast<int>(random() % 12);
        const unsigned density = 10 + random() % 80;
        std::vector<Pair> edges;
        for (int a = 0; a < size; ++a) {
            for (int b = a + 1; b < size; ++b) {
                if (random() % 100 < density) edges.emplace_back(a, b);
            }
        }
        const auto adjacency = adjacencyOf(size, edges);
        const std::vector<int> mates = maximumMatching(adjacency);
        int pairs = 0;
        for (int vertex = 0; vertex < size; ++vertex) {
            if (mates[vertex] < 0) continue;
            EXPECT_EQ(mates[mates[vertex]], vertex);
            EXPECT_NE(std::find(adjacency[vertex].begin(), adjacency[vertex].end(), mates[vertex]),
                      adjacency[vertex].end());
            // Each pair shows up at both of its ends and is counted at the lower one.
            if (vertex < mates[vertex]) ++pairs;
        }
        std::vector<char> used(static_cast<std::size_t>(size), 0);
        EXPECT_EQ(pairs, bruteForceMaximum(adjacency, used, 0)) << "trial " << trial;
    }
}

TEST(MaximumMatching, AugmentsThroughAnOddCycle) {
    // A five-cycle with a tail: the greedy start pairs 0-1 and 2-3, and only a path through the blossom frees 5.
    const auto adjacency = adjacencyOf(6, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {4, 5}});
    const std::vector<int> mates = maximumMatching(adjacency);
    // 5 has no neighbour but 4, so the only way to leave nobody single is 4-5, 0-1 and 2-3.
    EXPECT_EQ(std::count(mates.begin(), mates.end(), -1), 0);
}

}  // namespace
}  // namespace qor::swiss

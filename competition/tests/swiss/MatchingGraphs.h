#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "competition/swiss/PerfectMatching.h"

namespace qor::swiss::testing {

// Neighbour lists of an undirected graph of `size` vertices, each list in vertex order.
inline std::vector<std::vector<int>> adjacencyOf(int size, const std::vector<Pair>& edges) {
    std::vector<std::vector<int>> adjacency(static_cast<std::size_t>(size));
    for (const auto& edge : edges) {
        adjacency[edge.first].push_back(edge.second);
        adjacency[edge.second].push_back(edge.first);
    }
    for (auto& partners : adjacency) std::sort(partners.begin(), partners.end());
    return adjacency;
}

// A graph that views the lists; they must outlive it.
inline MatchingGraph graphOf(const std::vector<std::vector<int>>& adjacency) {
    MatchingGraph graph;
    for (const auto& partners : adjacency) graph.neighbours.emplace_back(partners);
    return graph;
}

// Every two of `size` vertices.
inline std::vector<Pair> completeEdges(int size) {
    std::vector<Pair> edges;
    for (int a = 0; a < size; ++a) {
        for (int b = a + 1; b < size; ++b) edges.emplace_back(a, b);
    }
    return edges;
}

}  // namespace qor::swiss::testing

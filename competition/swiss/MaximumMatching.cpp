/*
 * Computes a matching with the most pairs possible in a general graph, using Edmonds' blossom
 * algorithm. A greedy start pairs what it can, then each vertex still free becomes the root of a
 * search for an augmenting path, and flipping such a path adds one pair. Only mate_ carries over
 * between searches; the tree and blossom data are rebuilt for each root.
 */
#include "competition/swiss/MaximumMatching.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace qor::swiss {
namespace {

// Grows alternating trees from each free vertex in turn, shrinking odd cycles
// (blossoms) by their base, until an augmenting path is found.
class BlossomMatcher {
public:
    explicit BlossomMatcher(const std::vector<std::vector<int>>& adjacency)
        : adjacency_(adjacency),
          size_(adjacency.size()),
          mate_(size_, -1),
          parent_(size_),
          base_(size_),
          used_(size_),
          blossom_(size_) {}

    std::vector<int> run() {
        greedyStart();
        // One round of roots is enough: matched vertices stay matched, and a root without a path
        // does not gain one through later augmentations.
        for (std::size_t root = 0; root < size_; ++root) {
            if (mate_[root] >= 0) continue;
            const int end = findAugmentingPath(static_cast<int>(root));
            if (end >= 0) augment(end);
        }
        return mate_;
    }

private:
    // Saves searches but may choose badly. With edges 0-1, 0-2 and 1-3, taking 0-1 first leaves 2
    // and 3 free; the path 2-0-1-3 then turns it into 0-2 and 1-3.
    void greedyStart() {
        for (std::size_t vertex = 0; vertex < size_; ++vertex) {
            if (mate_[vertex] >= 0) continue;
            for (const int other : adjacency_[vertex]) {
                if (mate_[other] >= 0) continue;
                mate_[vertex] = other;
                mate_[other] = static_cast<int>(vertex);
                break;
            }
        }
    }

    // Marks the bases from a up to the root, then climbs from b to the first marked one. The root
    // is the tree's only unmatched vertex, so it ends the first climb, and the second meets it at
    // the latest.
    int commonAncestor(int a, int b) {
        std::vector<char> onPath(size_, 0);
        while (true) {
            a = base_[a];
            onPath[a] = 1;
            if (mate_[a] < 0) break;
            a = parent_[mate_[a]];
        }
        while (true) {
            b = base_[b];
            if (onPath[b]) return b;
            b = parent_[mate_[b]];
        }
    }

    // Flags the blossoms on one side of the cycle and points parents across the closing edge, so a
    // path can later run round the cycle either way.
    void markPath(int vertex, int ancestor, int child) {
        while (base_[vertex] != ancestor) {
            blossom_[base_[vertex]] = 1;
            blossom_[base_[mate_[vertex]]] = 1;
            parent_[vertex] = child;
            child = mate_[vertex];
            vertex = parent_[mate_[vertex]];
        }
    }

    int findAugmentingPath(int root) {
        std::fill(used_.begin(), used_.end(), 0);
        std::fill(parent_.begin(), parent_.end(), -1);
        std::iota(base_.begin(), base_.end(), 0);
        used_[root] = 1;
        std::vector<int> queue{root};
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int vertex = queue[head];
            for (const int other : adjacency_[vertex]) {
                if (base_[vertex] == base_[other] || mate_[vertex] == other) continue;
                // The other end is the root or its mate has a parent, so both ends lie an even
                // distance from the root and the edge closes an odd cycle.
                if (other == root || (mate_[other] >= 0 && parent_[mate_[other]] >= 0)) {
                    const int ancestor = commonAncestor(vertex, other);
                    std::fill(blossom_.begin(), blossom_.end(), 0);
                    markPath(vertex, ancestor, other);
                    markPath(other, ancestor, vertex);
                    for (std::size_t member = 0; member < size_; ++member) {
                        if (!blossom_[base_[member]]) continue;
                        base_[member] = ancestor;
                        // Vertices at odd distance become reachable at even distance through the
                        // cycle, so their edges must now be scanned too.
                        if (!used_[member]) {
                            used_[member] = 1;
                            queue.push_back(static_cast<int>(member));
                        }
                    }
                } else if (parent_[other] < 0) {
                    parent_[other] = vertex;
                    // An unmatched vertex completes the path. Its parent is set first because
                    // augment() walks back from here.
                    if (mate_[other] < 0) return other;
                    used_[mate_[other]] = 1;
                    queue.push_back(mate_[other]);
                }
            }
        }
        return -1;
    }

    void augment(int vertex) {
        while (vertex >= 0) {
            const int previous = parent_[vertex];
            // The old mate must be read before it is overwritten. At the root it is -1, which ends
            // the walk.
            const int next = mate_[previous];
            mate_[vertex] = previous;
            mate_[previous] = vertex;
            vertex = next;
        }
    }

    const std::vector<std::vector<int>>& adjacency_;
    std::size_t size_;
    std::vector<int> mate_;
    std::vector<int> parent_;
    std::vector<int> base_;
    std::vector<char> used_;
    std::vector<char> blossom_;
};

}  // namespace

// Returns each vertex's partner, or -1 if it has none: a triangle with ascending lists gives 1, 0,
// -1. Edges must be listed from both ends, with no vertex listed as its own neighbour.
std::vector<int> maximumMatching(const std::vector<std::vector<int>>& adjacency) {
    return BlossomMatcher(adjacency).run();
}

}  // namespace qor::swiss

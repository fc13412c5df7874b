#pragma once

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "competition/swiss/SwissLimits.h"

namespace qor::swiss {

using Pair = std::pair<int, int>;

// Entries are 0 .. size - 1. Each entry's allowed partners, in the order they
// are tried (best first); the relation must be symmetric. `excluded` may name
// one further partner per entry that is not allowed (-1 none), so a graph can
// be narrowed without copying its lists.
struct MatchingGraph {
    std::vector<std::span<const int>> neighbours;
    std::vector<int> excluded;

    int size() const { return static_cast<int>(neighbours.size()); }
    bool allows(int entry, int partner) const { return excluded.empty() || excluded[entry] != partner; }
};

struct MatchingOptions {
    long long maxSteps = DEFAULT_SEARCH_MAX_STEPS;
    std::optional<std::vector<int>> byeCandidates;
    bool strictBye = false;
    // Approves a complete round (pairs and bye, -1 none); without it every round is taken.
    std::function<bool(const std::vector<Pair>&, int)> accept;
};

enum class MatchingOutcome { Found, Infeasible, CapExceeded };

struct MatchingResult {
    MatchingOutcome outcome = MatchingOutcome::Infeasible;
    std::vector<Pair> pairs;
    int bye = -1;
    long long steps = 0;
};

// A complete round: everyone paired, one bye when the count is odd. Branches
// on the entry with the fewest free partners and stops after maxSteps.
MatchingResult findPerfectMatching(const MatchingGraph& graph, const MatchingOptions& options);

}  // namespace qor::swiss

#pragma once

#include <vector>

namespace qor::swiss {

// A maximum matching of a general graph (Edmonds' blossoms), exact and
// without a step cap. `adjacency` must be symmetric. The result holds each
// vertex's mate, -1 for an unmatched vertex.
std::vector<int> maximumMatching(const std::vector<std::vector<int>>& adjacency);

}  // namespace qor::swiss

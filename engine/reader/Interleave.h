#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace qor {

// The first elements of every list in list order, then the second elements,
// and so on; exhausted lists are skipped.
template <class T>
std::vector<T> interleave(const std::vector<std::vector<T>>& lists) {
    std::vector<T> merged;
    std::size_t longest = 0;
    for (const auto& list : lists) longest = std::max(longest, list.size());
    for (std::size_t position = 0; position < longest; ++position) {
        for (const auto& list : lists) {
            if (position < list.size()) merged.push_back(list[position]);
        }
    }
    return merged;
}

}  // namespace qor

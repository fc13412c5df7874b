#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace qor::standings {

// A stable merge sort that is well defined for any comparison, also one that
// is not transitive (head-to-head results may run in a cycle), and that makes
// the same moves on every platform: equal or undecided pairs keep their order.
// before(a, b) is true when a must come first.
template <class T, class Before>
void stableMergeSort(std::vector<T>& items, Before before) {
    const std::size_t count = items.size();
    std::vector<T> merged;
    merged.reserve(count);
    for (std::size_t width = 1; width < count; width *= 2) {
        merged.clear();
        for (std::size_t low = 0; low < count; low += 2 * width) {
            const std::size_t middle = std::min(low + width, count);
            const std::size_t high = std::min(low + 2 * width, count);
            std::size_t left = low;
            std::size_t right = middle;
            while (left < middle && right < high) {
                if (before(items[right], items[left])) {
                    merged.push_back(std::move(items[right++]));
                } else {
                    merged.push_back(std::move(items[left++]));
                }
            }
            while (left < middle) merged.push_back(std::move(items[left++]));
            while (right < high) merged.push_back(std::move(items[right++]));
        }
        items.swap(merged);
    }
}

}  // namespace qor::standings

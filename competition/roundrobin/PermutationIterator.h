#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace qor {

// Every order of a list by Heap's algorithm, one swap per step, starting
// with the list as given. Callers may stop early, so the orders come one at
// a time:
//     PermutationIterator<int> orders({1, 2, 3});
//     do { use(orders.current()); } while (orders.next());
template <class T>
class PermutationIterator {
public:
    explicit PermutationIterator(std::vector<T> list) : order_(std::move(list)), counters_(order_.size(), 0) {}

    const std::vector<T>& current() const { return order_; }

    // Moves to the next order; false once every order has been given.
    bool next() {
        while (level_ < order_.size()) {
            if (counters_[level_] < level_) {
                const std::size_t other = level_ % 2 == 0 ? 0 : counters_[level_];
                std::swap(order_[other], order_[level_]);
                ++counters_[level_];
                level_ = 1;
                return true;
            }
            counters_[level_] = 0;
            ++level_;
        }
        return false;
    }

private:
    std::vector<T> order_;
    std::vector<std::size_t> counters_;
    std::size_t level_ = 1;
};

}  // namespace qor

/*
 * Checks an iterator that walks through all orders of a list by swapping two elements at a time.
 * allOrders collects the whole sequence, which is then tested for completeness, for its starting
 * point and for the size of each step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

#include "competition/roundrobin/RoundRobinService.h"

namespace qor {
namespace {

std::vector<std::vector<int>> allOrders(const std::vector<int>& list) {
    auto orders = RoundRobinService::permuteIterator(list);
    std::vector<std::vector<int>> all;
    // The first order is available before next is called, so the body runs before the condition.
    // An empty list therefore gives one order, the empty one.
    do {
        all.push_back(orders.current());
    } while (orders.next());
    return all;
}

// Expects lists of equal length. Between two orders of the same distinct values, a result of 2
// means exactly one swap.
std::size_t swappedPlaces(const std::vector<int>& a, const std::vector<int>& b) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i] ? 1 : 0;
    return differing;
}

TEST(PermuteIterator, GivesEveryOrderOnceStartingWithTheListItself) {
    std::size_t factorial = 1;
    for (int n = 0; n <= 7; ++n) {
        if (n > 0) factorial *= static_cast<std::size_t>(n);
        std::vector<int> list;
        // The values are all different, so the set below can only reach n! elements if no order is
        // repeated.
        for (int i = 0; i < n; ++i) list.push_back(10 * i);
        const std::vector<std::vector<int>> orders = allOrders(list);

        EXPECT_EQ(orders.size(), factorial) << n;
        EXPECT_EQ(orders.front(), list) << n;
        EXPECT_EQ(std::set<std::vector<int>>(orders.begin(), orders.end()).size(), factorial) << n;
        for (std::size_t i = 1; i < orders.size(); ++i) {
            EXPECT_TRUE(std::is_permutation(orders[i].begin(), orders[i].end(), list.begin())) << n;
            EXPECT_EQ(swappedPlaces(orders[i - 1], orders[i]), 2u) << n << " step " << i;
        }
    }
}

TEST(PermuteIterator, OrdersOfThreeComeInHeapsSequence) {
    // Each step swaps the first place with another one: places 1 and 2, 1 and 3, 1 and 2, 1 and 3,
    // 1 and 2.
    EXPECT_EQ(allOrders({1, 2, 3}),
              (std::vector<std::vector<int>>{{1, 2, 3}, {2, 1, 3}, {3, 1, 2}, {1, 3, 2}, {2, 3, 1}, {3, 2, 1}}));
}

}  // namespace
}  // namespace qor

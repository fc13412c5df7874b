/*
 * Checks that interleaving takes one item from each list per round and passes over empty or
 * used-up lists, keeping the others in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reader/Interleave.h"

namespace qor {
namespace {

using Ids = std::vector<std::string>;

TEST(Interleave, TakesOneOfEachListInTurnSkippingExhaustedOnes) {
    EXPECT_EQ(interleave(std::vector<Ids>{{"a1", "a2", "a3"}, {"b1"}, {}, {"d1", "d2"}}),
              (Ids{"a1", "b1", "d1", "a2", "d2", "a3"}));
    EXPECT_TRUE(interleave(std::vector<Ids>{}).empty());
}

}  // namespace
}  // namespace qor

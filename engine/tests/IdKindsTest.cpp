/*
 * Checks that entry ids compare, order, hash and convert to and from JSON by their text, so two
 * casts of the same text count once in a set.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/ids/IdKinds.h"

namespace qor {
namespace {

TEST(IdKinds, CastKeepsTextAndIdsCompareAndHashByText) {
    const EntryId a = asEntryId("qor:abc");
    EXPECT_EQ(a.str(), "qor:abc");
    EXPECT_EQ(a, asEntryId("qor:abc"));
    EXPECT_LT(asEntryId("a"), asEntryId("b"));
    std::unordered_set<EntryId> set{a, asEntryId("qor:abc"), asEntryId("x")};
    EXPECT_EQ(set.size(), 2u);
    Json json = a;
    EXPECT_EQ(json, "qor:abc");
    EXPECT_EQ(json.get<EntryId>(), a);
}

}  // namespace
}  // namespace qor

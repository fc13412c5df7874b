/*
 * Pins down the id list helpers: membership, difference, union, ids shared between lists and
 * records made unique by id, with the order and duplicates of each result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/helpers/IdSets.h"

namespace qor {
namespace {

using Ids = std::vector<std::string>;

TEST(IdSets, MembershipDifferenceAndUnion) {
    const Ids field{"a", "b", "c"};
    EXPECT_TRUE(containsAll(field, Ids{"c", "a"}));
    EXPECT_TRUE(containsAll(field, Ids{}));
    EXPECT_FALSE(containsAll(field, Ids{"a", "x"}));
    EXPECT_TRUE(containsAny(field, Ids{"x", "b"}));
    EXPECT_FALSE(containsAny(field, Ids{"x", "y"}));
    // Difference keeps the order and the repeats of its first list, so "a" stays twice.
    EXPECT_EQ(difference(Ids{"c", "a", "b", "a"}, Ids{"b"}), (Ids{"c", "a", "a"}));
    // Union drops repeats and keeps the order of first sight.
    EXPECT_EQ(unionOf(std::vector<Ids>{{"b", "a"}, {"c", "b"}, {"a", "d"}}), (Ids{"b", "a", "c", "d"}));
}

TEST(IdSets, ElementsInSeveralListsCountEachListOnce) {
    // "a" stands twice but in one list, so it does not count; "b" and "c" each stand in two lists.
    EXPECT_EQ(inSeveralLists(std::vector<Ids>{{"a", "a", "b"}, {"c", "b"}, {"d", "c", "e"}}), (Ids{"b", "c"}));
    EXPECT_TRUE(inSeveralLists(std::vector<Ids>{{"a", "a"}, {"b"}}).empty());
}

struct Named {
    std::string id;
    std::string name;
    bool operator==(const Named&) const = default;
};

TEST(IdSets, UniqueByIdKeepsTheFirstRecordOfEachId) {
    const std::vector<Named> records{{"1", "first"}, {"2", "other"}, {"1", "second"}};
    EXPECT_EQ(uniqueById(records), (std::vector<Named>{{"1", "first"}, {"2", "other"}}));
}

}  // namespace
}  // namespace qor

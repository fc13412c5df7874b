/*
 * Checks how entries are dealt into groups in list order, by scripted random draws, and by
 * reshuffling groups that already have members. The two helpers turn plain texts into inputs and
 * expected results. GroupFiller changes the item list and the groups in place, so the tests look
 * at both after a call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "competition/seeding/GroupFiller.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor {
namespace {

std::vector<EntryId> ids(const std::vector<std::string>& texts) {
    std::vector<EntryId> list;
    for (const std::string& text : texts) list.emplace_back(text);
    return list;
}

GroupMembers groupsOf(const std::vector<std::vector<std::string>>& texts) {
    GroupMembers groups;
    for (const auto& group : texts) groups.push_back(ids(group));
    return groups;
}

TEST(GroupFillerTest, OrderedItemsGoToTheGroupWithTheFewestMembers) {
    std::vector<EntryId> items = ids({"e1", "e2", "e3", "e4", "e5"});
    // Ties go to the earlier group: e1 and e2 fill the two empty groups, e3 then finds one member
    // everywhere and joins x, and e4 and e5 follow in group order.
    GroupMembers groups = groupsOf({{"x"}, {}, {}});
    GroupFiller::addOrderedTeamsToGroups(items, groups, true);
    EXPECT_EQ(groups, groupsOf({{"x", "e3"}, {"e1", "e4"}, {"e2", "e5"}}));
    EXPECT_TRUE(items.empty());
}

TEST(GroupFillerTest, FilteredItemsStayAndUnconsumedItemsAreKept) {
    std::vector<EntryId> items = ids({"e1", "e2", "e3"});
    GroupMembers groups = groupsOf({{}, {}});
    const auto notE2 = [](const EntryId& id) { return id.str() != "e2"; };
    GroupFiller::addOrderedTeamsToGroups(items, groups, true, notE2);
    EXPECT_EQ(groups, groupsOf({{"e1"}, {"e3"}}));
    EXPECT_EQ(items, ids({"e2"}));

    // With false the items are dealt as before, but the list keeps them.
    std::vector<EntryId> kept = ids({"e4", "e5"});
    GroupFiller::addOrderedTeamsToGroups(kept, groups, false);
    EXPECT_EQ(groups, groupsOf({{"e1", "e4"}, {"e3", "e5"}}));
    EXPECT_EQ(kept, ids({"e4", "e5"}));

    // With no group to receive them, the items stay in the list although consuming is on.
    GroupMembers none;
    GroupFiller::addOrderedTeamsToGroups(kept, none, true);
    EXPECT_EQ(kept, ids({"e4", "e5"}));
}

TEST(GroupFillerTest, RandomItemsAreDrawnOneByOne) {
    // Every draw reads the word 1: the second of the remaining items.
    testing::SequenceRandomSource random({1, 0, 0, 0});
    std::vector<EntryId> items = ids({"e1", "e2", "e3", "e4", "e5", "skip"});
    GroupMembers groups = groupsOf({{}, {}});
    GroupFiller::addRandomTeamsToGroups(items, groups, true, random,
                                        [](const EntryId& id) { return id.str() != "skip"; });
    EXPECT_EQ(groups, groupsOf({{"e2", "e4", "e1"}, {"e3", "e5"}}));
    EXPECT_EQ(items, ids({"skip"}));
}

TEST(GroupFillerTest, ShufflingDealsEveryMemberAgain) {
    testing::SequenceRandomSource random({1, 0, 0, 0});
    // The members are pooled as a to e and the second one left is drawn each time: b, c, d, e,
    // then a, dealt over the three groups in turn.
    GroupMembers groups = groupsOf({{"a", "b", "c", "d"}, {"e"}, {}});
    GroupFiller::shuffleGroups(groups, random);
    EXPECT_EQ(groups, groupsOf({{"b", "e"}, {"c", "a"}, {"d"}}));
}

}  // namespace
}  // namespace qor

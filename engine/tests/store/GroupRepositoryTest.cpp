/*
 * Checks that group orders stay consecutive within a stage when groups are listed, removed or
 * renumbered. Each test starts from four groups in two stages, stored out of order, and compares
 * both the stored orders and the ids announced through the repository's change channel. The
 * seeding announcements are cleared in SetUp, so a test sees just what its own calls caused.
 */
#include <gtest/gtest.h>

#include "engine/store/DocumentStore.h"
#include "engine/store/repositories/GroupRepository.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::Announcements;
using testing::idTexts;
using testing::notFoundText;
using testing::recordIdTexts;
using Texts = std::vector<std::string>;

Group group(const std::string& id, const std::string& stageId, int order) {
    Group group;
    group.id = GroupId(id);
    group.tournamentId = TournamentId("t1");
    group.disciplineIds = {DisciplineId("d1")};
    group.stageId = StageId(stageId);
    group.order = order;
    group.name = id;
    return group;
}

class GroupRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        groups.addAll({group("c", "s1", 2), group("a", "s1", 0), group("x", "s2", 0), group("b", "s1", 1)});
        announced.clear();
    }

    std::vector<int> ordersOfStage(const std::string& stageId) const {
        std::vector<int> orders;
        for (const auto& each : groups.findByStage(StageId(stageId))) orders.push_back(each.order);
        return orders;
    }

    store::DocumentStore store{"t1.db"};
    GroupRepository groups{store, true};
    Announcements<GroupId> announced{groups.changes};
};

TEST_F(GroupRepositoryTest, ListsAndSortsByOrder) {
    // The groups were added as c, a, x, b, so this result has to come from sorting by order.
    EXPECT_EQ(recordIdTexts(groups.findByStage(StageId("s1"))), (Texts{"a", "b", "c"}));
    EXPECT_EQ(groups.getCurrentOrder(StageId("s1")), 3);
    // The unknown id q is dropped from the result instead of raising an error.
    EXPECT_EQ(idTexts(groups.sortIdsByOrder({GroupId("c"), GroupId("q"), GroupId("a")})), (Texts{"a", "c"}));
    EXPECT_EQ(recordIdTexts(groups.findAll(TournamentId("t1"))), (Texts{"a", "x", "b", "c"}));
}

TEST_F(GroupRepositoryTest, RemovingTheMiddleGroupRenumbersTheOthersOfItsStage) {
    groups.remove(GroupId("b"));

    EXPECT_EQ(recordIdTexts(groups.findByStage(StageId("s1"))), (Texts{"a", "c"}));
    EXPECT_EQ(ordersOfStage("s1"), (std::vector<int>{0, 1}));
    EXPECT_EQ(ordersOfStage("s2"), (std::vector<int>{0}));
    // The removed id comes first, then the remaining groups of the stage, including a, whose order
    // stays 0.
    EXPECT_EQ(idTexts(announced.values()), (Texts{"b", "a", "c"}));
}

TEST_F(GroupRepositoryTest, UpdateOrderClosesGapsKeepingTheStagesOrder) {
    // Orders become b 1, c 4, a 7, so closing the gaps must give b 0, c 1, a 2.
    groups.update(GroupId("a"), {{"order", 7}});
    groups.update(GroupId("c"), {{"order", 4}});
    announced.clear();

    groups.updateOrder(StageId("s1"));
    EXPECT_EQ(recordIdTexts(groups.findByStage(StageId("s1"))), (Texts{"b", "c", "a"}));
    EXPECT_EQ(ordersOfStage("s1"), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(idTexts(announced.values()), (Texts{"b", "c", "a"}));
}

TEST_F(GroupRepositoryTest, AnUnknownGroupFailsAndChangesNothing) {
    EXPECT_EQ(notFoundText([&] { groups.remove(GroupId("q")); }), "Group not found");
    EXPECT_EQ(notFoundText([&] { groups.update(GroupId("q"), {{"name", "Q"}}); }), "Group not found");
    EXPECT_EQ(ordersOfStage("s1"), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(announced.values().empty());
}

}  // namespace
}  // namespace qor

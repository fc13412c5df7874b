/*
 * Checks how rounds are sorted, grouped by index and removed. A round has an order within its
 * group, the order of that group within the stage, and an index that several rounds can share; the
 * queries combine these in different ways. SetUp stores the rounds of two groups interleaved and
 * then clears the announcements. The logging scope runs on a fake clock, and one test reads the
 * debug records that a query writes.
 */
#include <gtest/gtest.h>

#include "engine/log/LoggerFactory.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/repositories/RoundRepository.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/LoggerFactoryScope.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::Announcements;
using testing::idTexts;
using testing::notFoundText;
using testing::recordIdTexts;
using Texts = std::vector<std::string>;

// The three numbers are, in sequence, the group's order in the stage, the round's order in its
// group, and the index.
struct RoundShape {
    std::string id;
    std::string group;
    int groupOrder;
    int order;
    int index;
};

Round round(const RoundShape& shape) {
    Round round;
    round.id = RoundId(shape.id);
    round.tournamentId = TournamentId("t1");
    round.stageId = StageId("s1");
    round.groupId = GroupId(shape.group);
    round.groupOrder = shape.groupOrder;
    round.order = shape.order;
    round.index = shape.index;
    return round;
}

// Group a (order 0) has three rounds, group b (order 1) two; a's second and
// third round share index 1 (a bracket's round and its third-place round).
class RoundRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<Round> all;
        for (const auto& shape : std::vector<RoundShape>{{"a1", "a", 0, 0, 0},
                                                       {"b1", "b", 1, 0, 0},
                                                       {"a2", "a", 0, 1, 1},
                                                       {"b2", "b", 1, 1, 1},
                                                       {"a3", "a", 0, 2, 1}})
            all.push_back(round(shape));
        rounds.addAll(all);
        announced.clear();
    }

    testing::FakeScheduler clock;
    // Takes the clock by name, so it must stay declared below it.
    testing::LoggerFactoryScope logScope{clock};
    store::DocumentStore store{"t1.db"};
    RoundRepository rounds{store, true};
    Announcements<RoundId> announced{rounds.changes};
};

TEST_F(RoundRepositoryTest, SortsAGroupsRoundsByIndexAndFindsTheLast) {
    EXPECT_EQ(recordIdTexts(rounds.findByGroup(GroupId("a"))), (Texts{"a1", "a2", "a3"}));
    EXPECT_EQ(recordIdTexts(rounds.findAll(TournamentId("t1"))), (Texts{"a1", "b1", "a2", "b2", "a3"}));
    // Index alone cannot decide this, since a2 and a3 both have index 1; a3 wins with its higher
    // order of 2.
    EXPECT_EQ(rounds.findLastByGroup(GroupId("a"))->id.str(), "a3");
    EXPECT_FALSE(rounds.findLastByGroup(GroupId("z")));
    EXPECT_EQ(rounds.getCurrentOrder(GroupId("a")), 3);
}

TEST_F(RoundRepositoryTest, OrdersAStagesRoundsNewestFirstAndGroupsThemByIndex) {
    // Sorted by round order descending, then by group order descending: a3 has order 2, b2 and a2
    // share 1 with group b first, and b1 and a1 share 0.
    EXPECT_EQ(recordIdTexts(rounds.findByStage(StageId("s1"))), (Texts{"a3", "b2", "a2", "b1", "a1"}));

    const auto grouped = rounds.findGroupedIdsByStage(StageId("s1"));
    ASSERT_EQ(grouped.size(), 2u);
    // The position in the outer list is the index. Inside a place the rounds keep the newest-first
    // sequence of findByStage.
    EXPECT_EQ(idTexts(grouped[0]), (Texts{"b1", "a1"}));
    EXPECT_EQ(idTexts(grouped[1]), (Texts{"a3", "b2", "a2"}));
    const auto reversed = rounds.findGroupedIdsByStage(StageId("s1"), true);
    // Reversing turns the outer list around and leaves the sequence inside each place as it was.
    EXPECT_EQ(idTexts(reversed[0]), (Texts{"a3", "b2", "a2"}));
    EXPECT_TRUE(rounds.findGroupedIdsByStage(StageId("s9")).empty());
}

TEST_F(RoundRepositoryTest, AnIndexWithoutRoundsLeavesAnEmptyPlace) {
    rounds.add(round({"b5", "b", 1, 2, 3}));
    const auto grouped = rounds.findGroupedIdsByStage(StageId("s1"));
    // The highest index is 3, so there are four places, and place 2 stays empty because no round
    // has that index. Callers can therefore use the index as a position.
    ASSERT_EQ(grouped.size(), 4u);
    EXPECT_TRUE(grouped[2].empty());
    EXPECT_EQ(idTexts(grouped[3]), (Texts{"b5"}));
}

TEST_F(RoundRepositoryTest, IdsByGroupWriteADebugRecord) {
    std::vector<LogRecord> records;
    // The transport writes into a local vector by reference, so it must not be called once the
    // test has ended.
    LoggerFactory::attachTransport([&records](const LogRecord& record) { records.push_back(record); });
    LoggerFactory::setLogLevel("debug");

    EXPECT_EQ(idTexts(rounds.findIdsByGroup(GroupId("a"))), (Texts{"a1", "a2", "a3"}));
    // The flag reverses the whole list, including the two rounds that share an index.
    EXPECT_EQ(idTexts(rounds.findIdsByGroup(GroupId("a"), true)), (Texts{"a3", "a2", "a1"}));
    // Each of the two calls writes one record; the first holds the method name and the group id as
    // separate arguments.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].arguments, (std::vector<Json>{"findIdsByGroup", "a"}));
    EXPECT_EQ(records[0].meta.logLevelName, "DEBUG");
    EXPECT_EQ(records[0].meta.name, LoggerFactory::toDisplayName("RoundRepo"));
}

TEST_F(RoundRepositoryTest, RemovalsAnnounceEveryRemovedRound) {
    rounds.removeByGroupId(GroupId("a"));
    rounds.remove(RoundId("b2"));
    // Removing a round that is already gone neither fails nor announces anything, so b2 appears
    // once below. Updating a missing round does fail.
    rounds.remove(RoundId("b2"));
    EXPECT_EQ(recordIdTexts(rounds.findByStage(StageId("s1"))), (Texts{"b1"}));
    EXPECT_EQ(idTexts(announced.values()), (Texts{"a1", "a2", "a3", "b2"}));
    EXPECT_EQ(notFoundText([&] { rounds.update(RoundId("a1"), {{"index", 4}}); }), "Round not found");
}

}  // namespace
}  // namespace qor

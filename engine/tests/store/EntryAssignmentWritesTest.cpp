/*
 * Checks what the writing calls on entry assignments leave in the store and what they announce.
 * The tests look at the stored JSON directly through the collection, next to a recorder on the
 * assignment stream. An update in place is announced as two records, the new state and then the
 * old one, whereas moving an assignment to another key announces the removed record first and the
 * inserted one after it. Much of the rest concerns order numbers: when a call continues after the
 * highest one and when it numbers by position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/records/RecordIds.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/repositories/EntryRepository.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/LoggerFactoryScope.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::Announcements;
using testing::playerEntry;
using testing::teamEntry;

class EntryAssignmentWritesTest : public ::testing::Test {
protected:
    // The team has an empty slot between its two members, which must not show up in the stored
    // player ids. One test calls this again after clearing the repository, so it has to work on an
    // emptied store more than once.
    void SetUp() override {
        entries.addAll({playerEntry("p1"), playerEntry("p2"), playerEntry("p3"),
                        teamEntry("p1_p2", {EntryId("p1"), std::nullopt, EntryId("p2")})});
    }

    // The stored assignment of the entry in d1 and s1.
    const Json* stored(const std::string& entryId, const std::string& disciplineId = "d1",
                       const std::string& stageId = "s1") {
        // The key is built from all three ids, such as "p1_p2-d1-s1", so one entry can hold
        // several assignments. The result is null when there is none.
        return store.collection("entry-relations")
            ->findByKey(assignmentId(EntryId(entryId), DisciplineId(disciplineId), StageId(stageId)));
    }

    // Looks only in d1 and s1 and needs the assignment to exist, since the pointer is not checked.
    int orderOf(const std::string& entryId) { return stored(entryId)->at("order").get<int>(); }

    // Gives texts such as "p1@s1:g1#3" for entry, stage, group and order, leaving out the group
    // part when there is none. The discipline is not part of the text, so tests that depend on it
    // check the store as well.
    static std::vector<std::string> describe(const std::vector<EntryAssignment>& assignments) {
        std::vector<std::string> texts;
        for (const auto& a : assignments)
            texts.push_back(a.entryId.str() + "@" + a.stageId.str() + (a.groupId ? ":" + a.groupId->str() : "") + "#" +
                            std::to_string(a.order));
        return texts;
    }

    testing::FakeScheduler clock;
    testing::LoggerFactoryScope logs{clock};
    store::DocumentStore store{"t1.db"};
    EntryRepository entries{store, true};
    // Listens to assignments and not to entries, so the entries added in the set-up leave no trace
    // here.
    Announcements<EntryAssignment> announced{entries.assignmentChanges};
    const TournamentId t{"t1"};
    const DisciplineId d1{"d1"};
    const DisciplineId d2{"d2"};
    const StageId s1{"s1"};
    const StageId s2{"s2"};
    const GroupId g1{"g1"};
    const GroupId g2{"g2"};
};

TEST_F(EntryAssignmentWritesTest, AssignWritesTheRecordWithTeamMembersAndAnnouncesIt) {
    EntryMeta meta;
    meta.source = {{"maxLostMatchesOffset", 1}};
    entries.assign(EntryId("p1_p2"), t, d1, s1, 4, g1, meta);
    // The full text is compared, so the order of the members and the absence of unset ones are
    // fixed too. The empty slot of the team is gone from the player ids.
    EXPECT_EQ(toJsonText(*stored("p1_p2")),
              R"({"_id":"p1_p2-d1-s1","entryId":"p1_p2","playerIds":["p1","p2"],"tournamentId":"t1",)"
              R"("disciplineId":"d1","stageId":"s1","groupId":"g1","order":4,"entryMeta":{"maxLostMatchesOffset":1}})");
    EXPECT_EQ(describe(announced.values()), std::vector<std::string>{"p1_p2@s1:g1#4"});
}

TEST_F(EntryAssignmentWritesTest, AssignWithoutOrderComesAfterTheHighestOrderOfTheStore) {
    struct Case {
        std::vector<int> ordersBefore;
        int expected;
    };
    // The next order is the highest plus one, not the number of assignments: {2, 5, 3} gives 6,
    // and {0, 0} gives 1 rather than 2. An empty store also gives 1, as if the highest were 0.
    const std::vector<Case> cases = {{{}, 1}, {{0}, 1}, {{0, 0}, 1}, {{5}, 6}, {{2, 5, 3}, 6}};
    for (const auto& c : cases) {
        // Removes entries and assignments of the previous case, as leftover orders would raise the
        // next result. The entries must then be added again because assigning an unknown entry
        // fails.
        entries.clear();
        SetUp();
        // Orders of other disciplines and stages count too.
        for (std::size_t i = 0; i < c.ordersBefore.size(); ++i)
            entries.assign(EntryId(i == 0 ? "p2" : "p3"), t, d2, StageId("s" + std::to_string(i + 5)),
                           c.ordersBefore[i]);
        entries.assign(EntryId("p1"), t, d1, s1);
        EXPECT_EQ(orderOf("p1"), c.expected) << "after " << c.ordersBefore.size() << " assignments";
    }
}

TEST_F(EntryAssignmentWritesTest, TheHighestOrderFollowsEveryWayTheStoreChanges) {
    entries.assign(EntryId("p2"), t, d2, StageId("s5"), 9);
    entries.assign(EntryId("p3"), t, d2, StageId("s6"), 4);
    // Lowers the order from 9 to 2, so the highest falls to 4; a highest value that could only
    // grow would still say 9.
    entries.updateAssignment(EntryId("p2"), StageId("s5"), std::nullopt, 2);
    store.beginSavepoint();
    // The order 20 lives only inside the savepoint and must be forgotten with the rollback.
    entries.assign(EntryId("p1"), t, d1, s2, 20);
    store.rollbackSavepoint();
    // As replay writes them: straight into the store, a text order not counting.
    store::Collection& relations = *store.collection("entry-relations");
    relations.insert({{"_id", "x"}, {"entryId", "p1"}, {"order", "11"}});
    relations.insert({{"_id", "y"}, {"entryId", "p1"}, {"order", 6}});
    entries.unassign(EntryId("p3"), d2);
    // What remains is 2 from p2 and 6 from the record y, so p1 gets 7. Each value that no longer
    // counts would show up as its own wrong result: 10 from the old 9, 21 from the rolled-back 20,
    // 12 from the text "11".
    entries.assign(EntryId("p1"), t, d1, s1);
    EXPECT_EQ(orderOf("p1"), 7);
}

TEST_F(EntryAssignmentWritesTest, AssignOfAnAssignedEntryUpdatesItsGroupAndOrder) {
    entries.assign(EntryId("p1"), t, d1, s1, 3);
    announced.clear();
    // Without an order the existing 3 is kept instead of a new one being appended, and the record
    // is changed in place, so the collection still holds one.
    entries.assign(EntryId("p1"), t, d1, s1, std::nullopt, g1);
    EXPECT_EQ(describe(announced.values()), (std::vector<std::string>{"p1@s1:g1#3", "p1@s1#3"}));
    EXPECT_EQ(store.collection("entry-relations")->size(), 1u);
}

TEST_F(EntryAssignmentWritesTest, UpdateAssignmentAnnouncesNewThenOldAndNothingWhenUnchanged) {
    entries.assign(EntryId("p1"), t, d1, s1, 3, g1);
    announced.clear();

    entries.updateAssignment(EntryId("p1"), s1, g1, 3);
    // Leaving out the order means keeping it, so this call changes nothing either.
    entries.updateAssignment(EntryId("p1"), s1, g1);
    entries.updateAssignment(EntryId("p2"), s1, g2, 1);  // no assignment
    EXPECT_TRUE(announced.values().empty());

    entries.updateAssignment(EntryId("p1"), s1, g1, 7);
    EXPECT_EQ(describe(announced.values()), (std::vector<std::string>{"p1@s1:g1#7", "p1@s1:g1#3"}));

    announced.clear();
    // Passing no group is different from leaving out the order: the group is taken away and its
    // member disappears from the JSON, while order 7 stays.
    entries.updateAssignment(EntryId("p1"), s1, std::nullopt);
    EXPECT_FALSE(stored("p1")->contains("groupId"));
    EXPECT_EQ(orderOf("p1"), 7);
    EXPECT_EQ(describe(announced.values()), (std::vector<std::string>{"p1@s1#7", "p1@s1:g1#7"}));
}

TEST_F(EntryAssignmentWritesTest, AssignAllCountsFromOneAndUpdateAllFromZero) {
    entries.assignAll({EntryId("p3"), EntryId("p1")}, t, d1, s1, g1, true);
    EXPECT_EQ(orderOf("p3"), 1);
    EXPECT_EQ(orderOf("p1"), 2);
    // The highest order is 2 by now, so p2 is appended with 3.
    entries.assignAll({EntryId("p2")}, t, d1, s1, std::nullopt, false);
    EXPECT_EQ(orderOf("p2"), 3);

    // With true the orders are rewritten by position in the given list, starting at 0.
    entries.updateAllAssignments({EntryId("p1"), EntryId("p2"), EntryId("p3")}, s1, g2, true);
    EXPECT_EQ(orderOf("p1"), 0);
    EXPECT_EQ(orderOf("p2"), 1);
    EXPECT_EQ(orderOf("p3"), 2);
    // With false only the group changes; p3 keeps its 2, where numbering by position would have
    // given 0.
    entries.updateAllAssignments({EntryId("p3")}, s1, g1, false);
    EXPECT_EQ(orderOf("p3"), 2);
    EXPECT_EQ(stored("p3")->at("groupId"), "g1");
}

TEST_F(EntryAssignmentWritesTest, UpdateCheckInOrderNumbersFromZeroAndSkipsMissingAssignments) {
    entries.assignAll({EntryId("p1"), EntryId("p2")}, t, d1, s1, std::nullopt, false);
    entries.assign(EntryId("p3"), t, d2, s1, 9);
    // p3 has no assignment in d1 but still uses up number 0, so p2 gets 1 and p1 gets 2. Its
    // assignment in d2 for the same stage keeps its 9.
    entries.updateCheckInOrder({EntryId("p3"), EntryId("p2"), EntryId("p1")}, d1, s1);
    EXPECT_EQ(orderOf("p2"), 1);
    EXPECT_EQ(orderOf("p1"), 2);
    EXPECT_EQ(stored("p3", "d2")->at("order"), 9);
}

TEST_F(EntryAssignmentWritesTest, UpdateDrawOrderWritesAndAnnouncesOnlyChanges) {
    entries.assignAll({EntryId("p1"), EntryId("p2"), EntryId("p3")}, t, d1, s1, g1, true);
    // Gives the draw orders 0, 1 and 2 as a starting point, which the next call changes for two of
    // the three.
    entries.updateDrawOrder(g1, {EntryId("p1"), EntryId("p2"), EntryId("p3")});
    announced.clear();
    entries.updateDrawOrder(g1, {EntryId("p1"), EntryId("p3"), EntryId("p2")});
    // p1 stays at 0 and is not announced. p3 goes from 2 to 1 and p2 from 1 to 2, and each gives
    // its new and its old record, four in all.
    ASSERT_EQ(announced.values().size(), 4u);
    EXPECT_EQ(announced.values()[0].entryId, EntryId("p3"));
    EXPECT_EQ(announced.values()[0].drawOrder, 1);
    EXPECT_EQ(announced.values()[1].drawOrder, 2);
    EXPECT_EQ(announced.values()[2].entryId, EntryId("p2"));
    EXPECT_EQ(stored("p1")->at("drawOrder"), 0);
}

TEST_F(EntryAssignmentWritesTest, UpdateBucketsKeepsTheOtherMetaMembers) {
    EntryMeta meta;
    meta.source = {{"maxLostMatchesOffset", 2}, {"bucketAssignments", Json::array()}};
    entries.assign(EntryId("p1"), t, d1, s1, 1, std::nullopt, meta);
    BucketAssignment bucket;
    bucket.categoryId = "c1";
    bucket.bucketId = "b2";
    // The list of buckets is replaced as a whole, while the offset next to it stays.
    entries.updateBuckets(EntryId("p1"), d1, s1, {bucket});
    EXPECT_EQ(toJsonText(stored("p1")->at("entryMeta")),
              R"({"maxLostMatchesOffset":2,"bucketAssignments":[{"categoryId":"c1","bucketId":"b2"}]})");

    // Made without any meta, so updating the buckets has to create the meta object first.
    entries.assign(EntryId("p2"), t, d1, s1, 2);
    entries.updateBuckets(EntryId("p2"), d1, s1, {bucket});
    EXPECT_EQ(toJsonText(stored("p2")->at("entryMeta")),
              R"({"bucketAssignments":[{"categoryId":"c1","bucketId":"b2"}]})");
}

TEST_F(EntryAssignmentWritesTest, UpdateDisciplineForAssignmentMovesTheEntryAppended) {
    entries.assign(EntryId("p1"), t, d1, s1, 1);
    entries.assign(EntryId("p2"), t, d1, s1, 4);
    announced.clear();
    // The order is not carried along: with p2 at 4 as the highest, p1 goes from 1 to 5 in its new
    // place.
    entries.updateDisciplineForAssignment(EntryId("p1"), d1, s1, d2, s2, g2);
    EXPECT_EQ(stored("p1"), nullptr);
    EXPECT_EQ(describe(announced.values()), (std::vector<std::string>{"p1@s1#1", "p1@s2:g2#5"}));

    announced.clear();
    // p3 has no assignment to move, so nothing is created in the target either.
    entries.updateDisciplineForAssignment(EntryId("p3"), d1, s1, d2, s2, g2);
    EXPECT_TRUE(announced.values().empty());
}

TEST_F(EntryAssignmentWritesTest, ReplaceInDisciplineSwapsMembersSilentlyAndReassignsTheOwnAssignments) {
    entries.assign(EntryId("p1"), t, d1, s1, 2, g1);
    entries.assign(EntryId("p1"), t, d1, s2, 6, g2);
    entries.assign(EntryId("p1_p2"), t, d1, s1, 3, g1);
    entries.assign(EntryId("p1_p2"), t, d2, s1, 4);
    entries.assign(EntryId("p1"), t, d2, s1, 5);
    announced.clear();

    // Two kinds of assignment are affected. Those of p1 itself are removed and made again for p3,
    // with the same stage, group and order; those of teams containing p1 keep their key and only
    // have the member exchanged.
    entries.replaceInDiscipline(d1, EntryId("p1"), EntryId("p3"));

    EXPECT_EQ(stored("p1"), nullptr);
    EXPECT_EQ(stored("p1", "d1", "s2"), nullptr);
    // The four records come from the two assignments of p1. The change to the team is not
    // announced, so listeners do not learn of it through this stream.
    EXPECT_EQ(describe(announced.values()),
              (std::vector<std::string>{"p1@s1:g1#2", "p3@s1:g1#2", "p1@s2:g2#6", "p3@s2:g2#6"}));
    EXPECT_EQ(toJsonText(stored("p1_p2")->at("playerIds")), R"(["p3","p2"])");
    // The same team in d2 still has p1, because the exchange is limited to the given discipline.
    EXPECT_EQ(toJsonText(stored("p1_p2", "d2")->at("playerIds")), R"(["p1","p2"])");
    EXPECT_NE(stored("p1", "d2"), nullptr);
}

TEST_F(EntryAssignmentWritesTest, ReplaceInDisciplineDoesNotCarryTheMeta) {
    EntryMeta meta;
    meta.source = {{"maxLostMatchesOffset", 1}};
    entries.assign(EntryId("p1"), t, d1, s1, 2, g1, meta);
    entries.replaceInDiscipline(d1, EntryId("p1"), EntryId("p3"));
    // The new assignment is made without the old one's meta, so the offset of p1 does not pass to
    // p3.
    EXPECT_FALSE(stored("p3")->contains("entryMeta"));
}

TEST_F(EntryAssignmentWritesTest, ReplaceInDisciplineWithAnUnknownNewEntryChangesNothing) {
    entries.assign(EntryId("p1"), t, d1, s1, 2);
    entries.assign(EntryId("p1_p2"), t, d1, s1, 3);
    // The team is assigned as well so that a half-done exchange would be seen: its members must be
    // unchanged after the failure, not only the assignment of p1.
    EXPECT_THROW(entries.replaceInDiscipline(d1, EntryId("p1"), EntryId("nobody")), std::runtime_error);
    EXPECT_NE(stored("p1"), nullptr);
    EXPECT_EQ(toJsonText(stored("p1_p2")->at("playerIds")), R"(["p1","p2"])");
}

TEST_F(EntryAssignmentWritesTest, UnassignRemovesOwnAndMemberAssignmentsOfTheDisciplineOnly) {
    entries.assign(EntryId("p1"), t, d1, s1, 1);
    entries.assign(EntryId("p1"), t, d1, s2, 2);
    entries.assign(EntryId("p1_p2"), t, d1, s1, 3);
    entries.assign(EntryId("p2"), t, d1, s1, 4);
    entries.assign(EntryId("p1"), t, d2, s1, 5);
    announced.clear();

    // Taking p1 out also removes the whole team p1_p2 from d1, although its other member did not
    // leave; p2 keeps its own assignment.
    entries.unassign(EntryId("p1"), d1);
    EXPECT_EQ(describe(announced.values()), (std::vector<std::string>{"p1@s1#1", "p1@s2#2", "p1_p2@s1#3"}));
    EXPECT_EQ(entries.findIdsByDiscipline(d1), std::vector<EntryId>{EntryId("p2")});
    EXPECT_NE(stored("p1", "d2"), nullptr);
}

TEST_F(EntryAssignmentWritesTest, UnassignAllSkipsUnknownEntriesAndUnassignFromDisciplineTakesAll) {
    entries.assign(EntryId("p1"), t, d1, s1, 1);
    entries.assign(EntryId("p2"), t, d1, s1, 2);
    entries.assign(EntryId("p3"), t, d1, s1, 3);
    entries.assign(EntryId("p3"), t, d2, s1, 4);
    // The unknown id comes first in the list, which shows that it does not stop the entries after
    // it from being handled.
    entries.unassignAll({EntryId("ghost"), EntryId("p2")}, d1);
    EXPECT_EQ(entries.findIdsByDiscipline(d1), (std::vector<EntryId>{EntryId("p1"), EntryId("p3")}));

    announced.clear();
    entries.unassignFromDiscipline(d1);
    // Only p1 and p3 were left in d1, and a removal gives one record each, unlike an update.
    EXPECT_EQ(announced.values().size(), 2u);
    EXPECT_TRUE(entries.findIdsByDiscipline(d1).empty());
    EXPECT_EQ(entries.findIdsByDiscipline(d2), std::vector<EntryId>{EntryId("p3")});
}

TEST_F(EntryAssignmentWritesTest, DeactivateFlagsTheEarliestMadeAssignmentOnce) {
    entries.assign(EntryId("p1"), t, d1, s2, 1);  // made first, though of a later stage
    entries.assign(EntryId("p1"), t, d1, s1, 2);
    announced.clear();

    entries.deactivate(EntryId("p1"), d1);
    EXPECT_EQ(stored("p1", "d1", "s2")->at("deactivated"), true);
    EXPECT_FALSE(stored("p1", "d1", "s1")->contains("deactivated"));
    EXPECT_EQ(announced.values().size(), 2u);

    announced.clear();
    // The second call does not move on to the assignment in s1: with the earliest one already
    // flagged, nothing is written or announced. An entry without assignments is ignored in the
    // same way.
    entries.deactivate(EntryId("p1"), d1);
    entries.deactivate(EntryId("p2"), d1);
    EXPECT_TRUE(announced.values().empty());

    entries.reactivate(EntryId("p1"), d1);
    // The flag is set to false and not removed, so a reactivated record differs from one that was
    // never deactivated.
    EXPECT_EQ(stored("p1", "d1", "s2")->at("deactivated"), false);
    EXPECT_EQ(announced.values().size(), 2u);
    announced.clear();
    entries.reactivate(EntryId("p1"), d1);
    EXPECT_TRUE(announced.values().empty());
}

}  // namespace
}  // namespace qor

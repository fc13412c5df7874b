/*
 * Checks the stored repeat calls of entries to their matches. A record is identified by match and
 * entry together, so saving the same pair again updates it, and replacing an entry moves it to a
 * new pair. SetUp stores two active records and one inactive one over two stages and groups, then
 * clears the announcements. The change channel carries whole records here, which lets tests
 * inspect the announced entry.
 */
#include <gtest/gtest.h>

#include "engine/records/RecordIds.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/repositories/ReannouncementRepository.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::Announcements;
using testing::recordIdTexts;
using Texts = std::vector<std::string>;

Reannouncement reannouncement(const std::string& match, const std::string& entry, bool active,
                              const std::string& stage = "s1", const std::string& group = "g1") {
    Reannouncement call;
    call.matchId = MatchId(match);
    call.entryId = EntryId(entry);
    // The id is derived from match and entry, as in m1_a, so both must be set before this line.
    call.id = reannouncementId(call.matchId, call.entryId);
    call.tournamentId = TournamentId("t1");
    call.stageId = StageId(stage);
    call.groupId = GroupId(group);
    call.active = active;
    // Each record starts with one call, whose cleared flag is the opposite of active.
    call.reannouncements = {ReannouncementCall{.time = "2024-04-27T14:20:00.772Z", .cleared = !active}};
    return call;
}

class ReannouncementRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        reannouncements.addAll({reannouncement("m1", "a", true), reannouncement("m1", "b", false),
                                reannouncement("m2", "a", true, "s2", "g2")});
        announced.clear();
    }

    store::DocumentStore store{"t1.db"};
    ReannouncementRepository reannouncements{store, true};
    Announcements<Reannouncement> announced{reannouncements.changes};
};

TEST_F(ReannouncementRepositoryTest, ListsOnlyActiveCallsButFindsAnyOne) {
    EXPECT_EQ(recordIdTexts(reannouncements.findAll(TournamentId("t1"))), (Texts{"m1_a", "m2_a"}));
    EXPECT_EQ(recordIdTexts(reannouncements.findByMatchId(MatchId("m1"))), (Texts{"m1_a"}));
    // The lists above hide the inactive record m1_b, but a direct lookup by match and entry still
    // returns it.
    EXPECT_FALSE(reannouncements.findOne(MatchId("m1"), EntryId("b"))->active);
    EXPECT_FALSE(reannouncements.findOne(MatchId("m9"), EntryId("a")));
}

TEST_F(ReannouncementRepositoryTest, SaveAllMergesOverTheRecordOfTheSameMatchAndEntry) {
    auto again = reannouncement("m1", "b", true);
    again.reannouncements.push_back(ReannouncementCall{.time = "2024-04-27T14:25:00.000Z", .cleared = false});
    reannouncements.saveAll({again, reannouncement("m3", "c", true)});

    // The new record carries two calls and the stored one had one. A result of 2 shows that the
    // list is replaced; appending would give 3.
    EXPECT_EQ(reannouncements.findOne(MatchId("m1"), EntryId("b"))->reannouncements.size(), 2u);
    // Saving m1_b as active brings it back into the list that hid it before.
    EXPECT_EQ(recordIdTexts(reannouncements.findAll(TournamentId("t1"))), (Texts{"m1_a", "m1_b", "m2_a", "m3_c"}));
    EXPECT_EQ(recordIdTexts(announced.values()), (Texts{"m1_b", "m3_c"}));
}

TEST_F(ReannouncementRepositoryTest, ReplaceEntryInDisciplineSetsTheNewEntryInTheStages) {
    reannouncements.replaceEntryInDiscipline(EntryId("a"), {StageId("s1")}, EntryId("n"));
    EXPECT_TRUE(reannouncements.findOne(MatchId("m1"), EntryId("n")));
    // The record is no longer reachable under the old entry, so no copy stays behind. The same
    // entry in m2 remains, because its stage s2 was not named.
    EXPECT_FALSE(reannouncements.findOne(MatchId("m1"), EntryId("a")));
    EXPECT_TRUE(reannouncements.findOne(MatchId("m2"), EntryId("a")));
    ASSERT_EQ(announced.values().size(), 1u);
    // The single announcement already carries the new entry.
    EXPECT_EQ(announced.values()[0].entryId.str(), "n");
}

TEST_F(ReannouncementRepositoryTest, RemoveByGroupIdAnnouncesEachRemovedRecord) {
    reannouncements.removeByGroupId(GroupId("g1"));
    // Removal covers inactive records too: m1_b is removed and announced although findAll would
    // not list it.
    EXPECT_EQ(recordIdTexts(announced.values()), (Texts{"m1_a", "m1_b"}));
    EXPECT_EQ(recordIdTexts(reannouncements.findAll(TournamentId("t1"))), (Texts{"m2_a"}));
}

}  // namespace
}  // namespace qor

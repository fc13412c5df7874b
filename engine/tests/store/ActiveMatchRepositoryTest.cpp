/*
 * Checks the repository that records which match is placed on which court, including what it
 * announces when records change. Each test starts from the same three courts, calls the
 * repository, then looks at the stored records and at the list collected by announced. Since that
 * list is emptied at the end of SetUp(), it holds just the changes the test itself made.
 */
#include <gtest/gtest.h>

#include "engine/store/DocumentStore.h"
#include "engine/store/DuplicateKeyError.h"
#include "engine/store/repositories/ActiveMatchRepository.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::Announcements;
using testing::idTexts;
using Texts = std::vector<std::string>;

// The record belongs to tournament t1, and to stage s1 and group g1 unless the caller says
// otherwise. announced separates a match that is being played from one that waits.
ActiveMatch activeMatch(const std::string& court, const std::string& match, std::vector<std::string> entries,
                        bool announced, const std::string& stage = "s1", const std::string& group = "g1") {
    ActiveMatch placed;
    placed.courtId = CourtId(court);
    placed.matchId = MatchId(match);
    placed.tournamentId = TournamentId("t1");
    placed.stageId = StageId(stage);
    placed.groupId = GroupId(group);
    for (const auto& entry : entries) placed.entryIds.emplace_back(entry);
    placed.announced = announced;
    return placed;
}

// Keeps the order of its input, so the comparisons below also check the order of results and
// announcements.
Texts courtsOf(const std::vector<ActiveMatch>& placed) {
    Texts courts;
    for (const auto& each : placed) courts.push_back(each.courtId.str());
    return courts;
}

// Court c2 plays m1 (announced), c1 waits with m2, c3 waits with m3 of stage s2.
class ActiveMatchRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        activeMatches.addAll({activeMatch("c2", "m1", {"a", "b"}, true), activeMatch("c1", "m2", {"c", "d"}, false),
                              activeMatch("c3", "m3", {"a", "e"}, false, "s2", "g2")});
        announced.clear();
    }

    // announced is built from activeMatches.changes and the repository from store, so the three
    // must stay in this order.
    store::DocumentStore store{"t1.db"};
    ActiveMatchRepository activeMatches{store, true};
    Announcements<ActiveMatch> announced{activeMatches.changes};
};

TEST_F(ActiveMatchRepositoryTest, OneRecordPerCourt) {
    // m9 is a new match, but court c2 is taken: the court is the key, and addAll() refuses a
    // second record for it.
    EXPECT_THROW(activeMatches.addAll({activeMatch("c2", "m9", {}, false)}), store::DuplicateKeyError);
    // saveAll() accepts the taken court c1 and replaces m2 by m4. The record keeps its place
    // between c2 and c3, while c4 goes to the end. The refused addAll() above announced nothing.
    activeMatches.saveAll({activeMatch("c1", "m4", {"f", "g"}, false), activeMatch("c4", "m5", {"h"}, false)});
    EXPECT_EQ(courtsOf(activeMatches.findAll(TournamentId("t1"))), (Texts{"c2", "c1", "c3", "c4"}));
    EXPECT_EQ(activeMatches.findByCourtId(TournamentId("t1"), CourtId("c1"))->matchId.str(), "m4");
    EXPECT_EQ(courtsOf(announced.values()), (Texts{"c1", "c4"}));
}

TEST_F(ActiveMatchRepositoryTest, FindsByMatchEntryAndAnnouncement) {
    EXPECT_EQ(courtsOf(activeMatches.findUnannounced(TournamentId("t1"))), (Texts{"c1", "c3"}));
    EXPECT_EQ(courtsOf(activeMatches.findByMatchId(MatchId("m3"))), (Texts{"c3"}));
    EXPECT_EQ(courtsOf(activeMatches.findByEntryId(EntryId("a"))), (Texts{"c2", "c3"}));
    EXPECT_EQ(courtsOf(activeMatches.findByEntryAndStage(EntryId("a"), StageId("s2"))), (Texts{"c3"}));
}

// An entry counts as on a court as soon as a match with it is placed, but as playing once that
// match is announced. c waits on c1, so it gives true and false. For z and b one hit is enough: b
// is in the announced match on c2. An empty list gives false for both.
TEST_F(ActiveMatchRepositoryTest, TellsWhetherEntriesAreOnACourtOrPlaying) {
    struct Case {
        std::vector<EntryId> ids;
        bool onACourt;
        bool playing;
    };
    const std::vector<Case> cases{
        {{EntryId("c")}, true, false},  {{EntryId("z"), EntryId("b")}, true, true},
        {{EntryId("")}, false, false},  {{}, false, false},
        {{EntryId("z")}, false, false},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(activeMatches.hasSomeEntryAnActiveMatch(cases[index].ids), cases[index].onACourt);
        EXPECT_EQ(activeMatches.isSomeEntryPlaying(cases[index].ids), cases[index].playing);
    }
}

TEST_F(ActiveMatchRepositoryTest, UpdateByMatchIdMergesTheRecordOfTheMatch) {
    const auto updated = activeMatches.updateByMatchId(MatchId("m2"), {{"announced", true}});
    ASSERT_TRUE(updated);
    EXPECT_TRUE(updated->announced);
    // No court holds m9, so the result is empty and nothing is announced; the list below names c1
    // alone.
    EXPECT_FALSE(activeMatches.updateByMatchId(MatchId("m9"), {{"announced", true}}));
    EXPECT_EQ(courtsOf(activeMatches.findUnannounced(TournamentId("t1"))), (Texts{"c3"}));
    EXPECT_EQ(courtsOf(announced.values()), (Texts{"c1"}));
}

TEST_F(ActiveMatchRepositoryTest, RemovalsAnnounceTheRemovedRecords) {
    activeMatches.removeByMatchIs({MatchId("m1")});
    activeMatches.removeByStageIds({StageId("s2")});
    // No record has group g9, so this call removes and announces nothing.
    activeMatches.removeByGroupId(GroupId("g9"));
    EXPECT_EQ(courtsOf(announced.values()), (Texts{"c2", "c3"}));
    // The announcement carries the record as it was before removal, so a listener can still read
    // which match left the court.
    EXPECT_EQ(announced.values()[0].matchId.str(), "m1");
    activeMatches.removeByCourtIds({CourtId("c1")});
    EXPECT_TRUE(activeMatches.findAll(TournamentId("t1")).empty());
}

TEST_F(ActiveMatchRepositoryTest, ReplaceEntryInDisciplineTouchesOnlyTheGivenStages) {
    // Entry a stands on c2 in stage s1 and on c3 in stage s2. With s1 given, c2 changes from a, b
    // to n, b, the new entry taking the old one's position, and c3 is neither changed nor
    // announced.
    activeMatches.replaceEntryInDiscipline(EntryId("a"), {StageId("s1")}, EntryId("n"));
    EXPECT_EQ(idTexts(activeMatches.findByCourtId(TournamentId("t1"), CourtId("c2"))->entryIds), (Texts{"n", "b"}));
    EXPECT_EQ(idTexts(activeMatches.findByCourtId(TournamentId("t1"), CourtId("c3"))->entryIds), (Texts{"a", "e"}));
    EXPECT_EQ(courtsOf(announced.values()), (Texts{"c2"}));
}

}  // namespace
}  // namespace qor

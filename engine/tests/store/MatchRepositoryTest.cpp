/*
 * Checks the queries and changes of MatchRepository against a real document store. Tests describe
 * matches through short shapes, store them, and compare ids in the expected sequence, since most
 * differences between the queries lie in which states they admit and how they sort. A recorder on
 * the change channel collects announced match ids. There is no seeding here, so a test that counts
 * announcements after storing matches either includes those or clears the recorder first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/NotFoundError.h"
#include "engine/store/repositories/MatchRepository.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::Announcements;
using testing::recordIdTexts;
using Texts = std::vector<std::string>;

// Trailing members may be left out of the braces, so {"m1", "r1"} is an open match at order 0 of
// round order 0, in group g1 and stage s1.
struct MatchShape {
    std::string id;
    std::string round;
    int roundOrder = 0;
    int order = 0;
    MatchState state = MatchState::Open;
    std::string group = "g1";
    std::string stage = "s1";
};

Match makeMatch(const MatchShape& shape) {
    Match match;
    match.id = MatchId(shape.id);
    match.tournamentId = TournamentId("t1");
    match.stageId = StageId(shape.stage);
    match.groupId = GroupId(shape.group);
    match.roundId = RoundId(shape.round);
    match.roundOrder = shape.roundOrder;
    match.order = shape.order;
    // Entries holds the two sides and entryIds the flat list of ids; tests that change one set the
    // other as well, because lookups and replacement touch both.
    match.entries = {EntryId("a"), EntryId("b")};
    match.entryIds = {EntryId("a"), EntryId("b")};
    match.state = shape.state;
    match.encounters = {{}};
    match.confirmations = {{}};
    return match;
}

class MatchRepositoryTest : public ::testing::Test {
protected:
    void addAll(const std::vector<MatchShape>& shapes) {
        std::vector<Match> records;
        for (const auto& shape : shapes) records.push_back(makeMatch(shape));
        matches.addAll(records);
    }

    store::DocumentStore store{"t1.db"};
    MatchRepository matches{store, true};
    // Built from matches.changes, so it must stay declared after the repository, which in turn
    // needs the store.
    Announcements<MatchId> announced{matches.changes};
    const GroupId g1{"g1"};
};

TEST_F(MatchRepositoryTest, UpdatesOfUnknownMatchesFailWithTheId) {
    addAll({{"m1", "r1"}});
    EXPECT_EQ(testing::notFoundText([&] {
                  matches.update(MatchId("m9"), {{"state", "planned"}});
              }),
              "Match m9 not found");
    announced.clear();
    // One unknown id fails the whole batch: m1 is known and listed first, yet it stays open and
    // nothing is announced. The ids must therefore be checked before the first write.
    EXPECT_THROW(matches.updateAll({MatchId("m1"), MatchId("m9")}, {{"state", "planned"}}), store::NotFoundError);
    EXPECT_EQ(matches.findById(MatchId("m1"))->state, MatchState::Open);
    EXPECT_TRUE(announced.values().empty());

    const auto updated = matches.updateAll({MatchId("m1")}, {{"state", "planned"}});
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0].state, MatchState::Planned);
    EXPECT_EQ(announced.values(), std::vector<MatchId>{MatchId("m1")});
}

TEST_F(MatchRepositoryTest, AddReturnsTheMatchAndRoundsCountTheirMatches) {
    const Match added = matches.add(makeMatch({"m1", "r1"}));
    EXPECT_EQ(added.id, MatchId("m1"));
    addAll({{"m2", "r1", 0, 1}, {"m3", "r2", 1, 0}});
    // Round r1 holds orders 0 and 1, so the next free order is 2; a round without matches gives 0.
    EXPECT_EQ(matches.getCurrentOrder(RoundId("r1")), 2);
    EXPECT_EQ(matches.getCurrentOrder(RoundId("r9")), 0);
    EXPECT_EQ(announced.values().size(), 3u);
}

TEST_F(MatchRepositoryTest, ComingMatchesAreByRoundOrderThenOrder) {
    // Sorted by round order and then order, group g1 reads r1m0 played, r1m1 open, r1m2 running,
    // r2m0 planned, r2m1 open, r3m0 open. The shapes are added in another sequence so that sorting
    // shows.
    addAll({{"r2m1", "r2", 1, 1},
            {"r2m0", "r2", 1, 0, MatchState::Planned},
            {"r1m1", "r1", 0, 1},
            {"r1m0", "r1", 0, 0, MatchState::Played},
            {"r1m2", "r1", 0, 2, MatchState::Running},
            {"r3m0", "r3", 2, 0},
            {"other", "rx", 0, 0, MatchState::Open, "g2"}});

    EXPECT_EQ(recordIdTexts(matches.findOpenByGroup(g1)), (Texts{"r1m1", "r2m1", "r3m0"}));
    // Unplayed covers open and planned matches; the running r1m2 is left out.
    EXPECT_EQ(recordIdTexts(matches.findUnplayedByGroup(g1)), (Texts{"r1m1", "r2m0", "r2m1", "r3m0"}));
    EXPECT_EQ(recordIdTexts(matches.nextMatchesByGroup(g1)), (Texts{"r1m1", "r2m1", "r3m0"}));
    // The flag lets planned matches in and the number caps the list, giving r1m1 and r2m0. A cap
    // of 0, as in the next check, means no limit.
    EXPECT_EQ(recordIdTexts(matches.nextMatchesByGroup(g1, true, 2)), (Texts{"r1m1", "r2m0"}));
    EXPECT_EQ(recordIdTexts(matches.nextMatchesByGroup(g1, false, 0)).size(), 3u);
    EXPECT_EQ(matches.nextMatchByGroup(g1)->id, MatchId("r1m1"));
    // The second argument is a zero-based position among the open matches r1m1, r2m1, r3m0, so 2
    // gives r3m0 and 3 runs past the end.
    EXPECT_EQ(matches.nextMatchByGroup(g1, 2)->id, MatchId("r3m0"));
    EXPECT_EQ(matches.nextMatchByGroup(g1, 3), std::nullopt);
    EXPECT_EQ(matches.getRunningRoundIdByGroup(g1), RoundId("r1"));
    EXPECT_EQ(matches.getRunningRoundIdByGroup(GroupId("none")), std::nullopt);
    // Active means running or planned, which leaves r1m2 and r2m0.
    EXPECT_EQ(recordIdTexts(matches.getActiveByStageIds({StageId("s1")})), (Texts{"r1m2", "r2m0"}));
    // This query sorts by order alone and ignores the round. Ties keep the sequence in which
    // matches were added, so r2m0, r1m0 and r3m0, each of order 0, come first.
    EXPECT_EQ(recordIdTexts(matches.findByGroup(g1)), (Texts{"r2m0", "r1m0", "r3m0", "r2m1", "r1m1", "r1m2"}));
    EXPECT_EQ(recordIdTexts(matches.findByRound(RoundId("r1"))), (Texts{"r1m0", "r1m1", "r1m2"}));
}

TEST_F(MatchRepositoryTest, RunningRoundSkipsFinishedRounds) {
    addAll({{"a", "r1", 0, 0, MatchState::Played}, {"b", "r1", 0, 1, MatchState::Bye}, {"c", "r2", 1, 0}});
    // Played and bye both count as finished, so r1 has nothing left and r2 is the running round.
    EXPECT_EQ(matches.getRunningRoundIdByGroup(g1), RoundId("r2"));
}

TEST_F(MatchRepositoryTest, SkippedMatchesAreLeftOutOfRoundIdsWhenAsked) {
    addAll({{"a", "r1", 0, 1}, {"b", "r1", 0, 0, MatchState::Skipped}});
    // Skipped matches are included by default and sorted by order like the rest; passing false
    // removes them.
    EXPECT_EQ(matches.findIdsByRound(RoundId("r1")), (std::vector<MatchId>{MatchId("b"), MatchId("a")}));
    EXPECT_EQ(matches.findIdsByRound(RoundId("r1"), false), std::vector<MatchId>{MatchId("a")});
}

TEST_F(MatchRepositoryTest, LastStartOfAGroupIsTheLatestOrTheEpoch) {
    addAll({{"a", "r1"}, {"b", "r1", 0, 1}, {"c", "r1", 0, 2}, {"d", "r1", 0, 0, MatchState::Open, "g2"}});
    // With no start time in the group the result is 0, not an empty value.
    EXPECT_EQ(matches.lastMatchStartDateByGroup(g1), 0);
    matches.update(MatchId("a"), {{"startTime", "2024-04-27T14:20:00.772Z"}});
    matches.update(MatchId("b"), {{"startTime", "2024-04-27T15:00:00.000Z"}});
    matches.update(MatchId("c"), {{"startTime", nullptr}});
    matches.update(MatchId("d"), {{"startTime", "2030-01-01T00:00:00.000Z"}});
    // The expected value is 15:00 UTC, the start of b. The null start of c is ignored, and the
    // later start of d does not count because d belongs to g2.
    EXPECT_EQ(matches.lastMatchStartDateByGroup(g1), 1714230000000);
}

TEST_F(MatchRepositoryTest, PlayedMatchesComeNewestFirst) {
    addAll({{"old", "r1", 0, 0, MatchState::Played},
            {"unstarted", "r1", 0, 1, MatchState::Played},
            {"new", "r2", 1, 0, MatchState::Played},
            {"open", "r2", 1, 1}});
    matches.update(MatchId("old"), {{"startTime", "2024-04-27T09:00:00.000Z"}});
    // 08:30 at -01:00 is 09:30 UTC, later than the 09:00 of old. Comparing the texts would put old
    // first, so the times have to be parsed.
    matches.update(MatchId("new"), {{"startTime", "2024-04-27T08:30:00.000-01:00"}});
    matches.update(MatchId("open"), {{"startTime", "2024-04-28T10:00:00.000Z"}});
    // A played match without a start time goes last, and the open match is left out despite its
    // later start.
    EXPECT_EQ(recordIdTexts(matches.findPlayedByTournament(TournamentId("t1"))), (Texts{"new", "old", "unstarted"}));
}

TEST_F(MatchRepositoryTest, RemovalsAnnounceEachIdWhileTheMatchIsStillStored) {
    addAll({{"a", "r1"}, {"b", "r1", 0, 1}, {"c", "rx", 0, 0, MatchState::Open, "g2"}});
    announced.clear();
    std::vector<bool> storedWhenAnnounced;
    // The handler looks the match up during the announcement, which shows that listeners can still
    // read a match that is about to be removed.
    auto watch = matches.changes.subscribe(
        [&](const MatchId& id) { storedWhenAnnounced.push_back(matches.findById(id).has_value()); });

    matches.removeByGroupId(g1);
    EXPECT_EQ(announced.values(), (std::vector<MatchId>{MatchId("a"), MatchId("b")}));
    EXPECT_EQ(storedWhenAnnounced, (std::vector<bool>{true, true}));
    EXPECT_TRUE(matches.findByGroup(g1).empty());

    matches.removeByIds({MatchId("ghost"), MatchId("c")});
    EXPECT_EQ(announced.values().back(), MatchId("c"));
    // The unknown id ghost is passed over silently: two announcements from the group removal plus
    // one for c make three.
    EXPECT_EQ(announced.values().size(), 3u);
    EXPECT_TRUE(matches.findAll(TournamentId("t1")).empty());
}

TEST_F(MatchRepositoryTest, ReplaceEntryReachesIdsSidesDrawnTeamsAndConfirmations) {
    Match drawn = makeMatch({"drawn", "r1"});
    // One side is a drawn team of two slots, the other a team whose single slot is still empty.
    // Replacement must reach inside the team and leave the empty slot as null.
    drawn.entries = {std::vector<EntrySlot>{EntryId("old"), EntryId("x")}, std::vector<EntrySlot>{std::nullopt}};
    drawn.entryIds = {EntryId("old"), EntryId("x")};
    drawn.confirmations = {{EntryId("old")}, {EntryId("x"), EntryId("old")}};
    Match plain = makeMatch({"plain", "r1", 0, 1});
    // A side without any entry is written as null in the JSON.
    plain.entries = {EntryId("old"), std::monostate{}};
    plain.entryIds = {EntryId("old")};
    Match otherStage = makeMatch({"elsewhere", "r9", 0, 0, MatchState::Open, "g9", "s9"});
    otherStage.entries = {EntryId("old"), EntryId("y")};
    otherStage.entryIds = {EntryId("old"), EntryId("y")};
    Match untouched = makeMatch({"untouched", "r1", 0, 2});
    matches.addAll({drawn, plain, otherStage, untouched});
    announced.clear();

    matches.replaceEntryInDiscipline({StageId("s1")}, EntryId("old"), EntryId("new"));

    // Comparing the JSON text checks nested sides, ids and confirmations together; the searched
    // fragments depend on entries being written directly before entryIds.
    const auto text = [&](const std::string& id) { return toJsonText(matches.findById(MatchId(id))->toJson()); };
    EXPECT_NE(text("drawn").find(R"("entries":[["new","x"],[null]],"entryIds":["new","x"])"), std::string::npos);
    EXPECT_NE(text("drawn").find(R"("confirmations":[["new"],["x","new"]])"), std::string::npos);
    EXPECT_NE(text("plain").find(R"("entries":["new",null],"entryIds":["new"])"), std::string::npos);
    EXPECT_NE(text("elsewhere").find(R"("entryIds":["old","y"])"), std::string::npos);
    // Just the matches that changed are announced: elsewhere lies in another stage, and untouched
    // does not contain the old entry.
    EXPECT_EQ(announced.values(), (std::vector<MatchId>{MatchId("drawn"), MatchId("plain")}));
}

TEST_F(MatchRepositoryTest, EntryLookups) {
    Match drawn = makeMatch({"drawn", "r1", 0, 1});
    drawn.entries = {std::vector<EntrySlot>{EntryId("p"), EntryId("q")}, EntryId("b")};
    // The ids p and q are deliberately missing here, so finding the match by q proves that the
    // lookup also searches the members of drawn teams.
    drawn.entryIds = {EntryId("b")};
    Match planned = makeMatch({"planned", "r1", 0, 0, MatchState::Planned});
    Match elsewhere = makeMatch({"elsewhere", "r9", 0, 0, MatchState::Running, "g9", "s9"});
    matches.addAll({drawn, planned, elsewhere});

    EXPECT_EQ(recordIdTexts(matches.findByEntryAndStage({EntryId("q")}, StageId("s1"))), Texts{"drawn"});
    // One matching id is enough, so the unknown zz does no harm. The match elsewhere also has a
    // but belongs to s9.
    EXPECT_EQ(recordIdTexts(matches.findByEntryAndStage({EntryId("zz"), EntryId("a")}, StageId("s1"))),
              Texts{"planned"});
    EXPECT_EQ(recordIdTexts(matches.findByEntry(EntryId("b"))), (Texts{"planned", "elsewhere", "drawn"}));
    EXPECT_EQ(recordIdTexts(matches.getRunningAndPlannedByEntryId(EntryId("a"))), (Texts{"planned", "elsewhere"}));
    EXPECT_EQ(recordIdTexts(matches.findByStages({StageId("s9"), StageId("s1")})),
              (Texts{"planned", "elsewhere", "drawn"}));
    // Results follow the order of the matches, not that of the ids passed in.
    EXPECT_EQ(recordIdTexts(matches.findByIds({MatchId("drawn"), MatchId("planned")})), (Texts{"planned", "drawn"}));
}

}  // namespace
}  // namespace qor

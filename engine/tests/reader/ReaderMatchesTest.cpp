/*
 * Checks how the reader chooses and orders the matches to be played next, and how it presents the
 * matches of one entry. The fixture prepares four groups with one round each, and the tests add
 * matches, pauses and court bookings to steer the answers. Group order comes first, since the list
 * of next matches takes matches from the groups in that order; after that, paused or busy players
 * rule matches out. The last test looks at turning matches round so that a chosen entry stands on
 * a given side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/reader/TournamentReader.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"

namespace qor {
namespace {

using testing::idTexts;
using testing::recordIdTexts;
using Texts = std::vector<std::string>;

// The returned function holds its own copy of the time, as it is called after the parameter has
// gone.
testing::TournamentBuilder::Change<Match> startedAt(const std::string& time) {
    return [time](Match& match) { match.startTime = time; };
}

// Groups A, B, C (running) and D (finished) of one stage; players p1 ... p20.
class ReaderMatchesTest : public ::testing::Test {
protected:
    // Each group gets a round named after it with "-r" added; the match helper below builds its
    // round ids the same way.
    void SetUp() override {
        build.tournament().discipline("d1").stage("s1", {"d1"}, StageState::Running);
        for (int n = 1; n <= 20; ++n) build.entry(testing::playerEntry("p" + std::to_string(n)));
        for (const auto& id : {"A", "B", "C"})
            build.group(id, "s1", GroupState::Running).round(std::string(id) + "-r", id, 0);
        build.group("D", "s1", GroupState::Finished).round("D-r", "D", 0);
    }

    // A match between two players in the group's round.
    void match(const std::string& id, const std::string& groupId, int left, int right,
               std::optional<MatchState> state = std::nullopt,
               const testing::TournamentBuilder::Change<Match>& change = {}) {
        // The round id is put together from the group id, so a new group needs a round of that
        // name before it can have matches.
        build.match(id, groupId + "-r", {player(left), player(right)}, state, change);
    }

    static EntryId player(int n) { return EntryId("p" + std::to_string(n)); }

    std::vector<GroupId> groups(const Texts& ids) {
        std::vector<GroupId> groupIds;
        for (const auto& id : ids) groupIds.emplace_back(id);
        return groupIds;
    }

    const TournamentId t1{"t1"};
    TournamentDatabase db{t1, true};
    testing::TournamentBuilder build{db};
    TournamentReader reader{db};
};

TEST_F(ReaderMatchesTest, GroupsThatWaitedLongestComeFirstAndTiesTakeTurns) {
    struct Case {
        Texts groupIds;
        Texts expected;
    };
    // While no match has a start time, the groups are tied and are taken from alternate ends:
    // first, last, then the middle one. A, B, C becomes A, C, B. The finished group D is removed
    // beforehand, so A, D, B, C gives the same result.
    const std::vector<Case> noneStarted{
        {{"A", "B"}, {"A", "B"}},
        {{"A", "B", "C"}, {"A", "C", "B"}},
        {{"C", "A", "B"}, {"C", "B", "A"}},
        {{"A", "D", "B", "C"}, {"A", "C", "B"}},
        {{"D"}, {}},
        {{"B"}, {"B"}},
        {{}, {}},
    };
    for (const auto& each : noneStarted) {
        EXPECT_EQ(idTexts(reader.groupOrderByLastCourtAssignment(groups(each.groupIds))), each.expected)
            << each.groupIds.size();
    }

    // With start times the group whose match began earliest comes first: B at 14:10, C at 14:20, A
    // at 14:30. The order in which the groups are passed no longer decides.
    match("a1", "A", 1, 2, MatchState::Played, startedAt("2024-04-27T14:30:00.000Z"));
    match("b1", "B", 3, 4, MatchState::Played, startedAt("2024-04-27T14:10:00.000Z"));
    match("c1", "C", 5, 6, MatchState::Played, startedAt("2024-04-27T14:20:00.000Z"));
    EXPECT_EQ(idTexts(reader.groupOrderByLastCourtAssignment(groups({"A", "B", "C"}))), (Texts{"B", "C", "A"}));
}

TEST_F(ReaderMatchesTest, AllNextMatchesInterleaveTheGroupsUpToTheLimit) {
    // Group A uses players 1 to 8, B 9 to 16 and C 17 and 18. No player appears twice, so no match
    // blocks another and only the order is tested.
    for (int n = 0; n < 4; ++n) {
        match("A" + std::to_string(n + 1), "A", 2 * n + 1, 2 * n + 2);
        match("B" + std::to_string(n + 1), "B", 2 * n + 9, 2 * n + 10);
    }
    match("C1", "C", 17, 18, MatchState::Planned);
    // The tied groups are ordered A, C, B. One match from each gives A1, C1, B1, and the second
    // round adds A2 before the limit of 4 ends the list. C1 is already planned and takes part
    // because the option allows it.
    EXPECT_EQ(recordIdTexts(reader.allNextMatches(t1, {.includePlanned = true, .limit = 4})),
              (Texts{"A1", "C1", "B1", "A2"}));

    // Takes C out of the running groups, so that A and B simply alternate. The call without a
    // limit returns all eight matches.
    db.groups.update(GroupId("C"), {{"state", "finished"}});
    EXPECT_EQ(recordIdTexts(reader.allNextMatches(t1, {.limit = 5})), (Texts{"A1", "B1", "A2", "B2", "A3"}));
    EXPECT_EQ(recordIdTexts(reader.allNextMatches(t1)), (Texts{"A1", "B1", "A2", "B2", "A3", "B3", "A4", "B4"}));
}

TEST_F(ReaderMatchesTest, NextMatchOfAGroupSkipsPausedAndBusyEntries) {
    match("a1", "A", 1, 2);
    match("a2", "A", 3, 4);
    match("a3", "A", 5, 6);
    match("b1", "B", 4, 7, MatchState::Planned);
    // a1 is ruled out because p1 is paused, and a2 because p4 is also in b1, which is booked on
    // court c1 though not yet running. That leaves a3, until p5 is paused as well.
    build.court("c1").activeMatch("c1", "b1", false).pause("p1");
    EXPECT_FALSE(reader.checkIfMatchCanBePlayed(reader.matchById(MatchId("a1"))));
    EXPECT_FALSE(reader.checkIfMatchCanBePlayed(reader.matchById(MatchId("a2"))));
    EXPECT_EQ(reader.nextMatchByGroup(GroupId("A"))->id.str(), "a3");
    build.pause("p5");
    EXPECT_FALSE(reader.nextMatchByGroup(GroupId("A")));
}

// Court c1 takes A and B. a3 waits on c2; x1 is being played on c3.
TEST_F(ReaderMatchesTest, NextMatchesOfACourtPutMatchesOnCourtsFirst) {
    build.court("c1").court("c2").court("c3");
    match("a1", "A", 1, 2);
    match("a2", "A", 3, 4);
    match("a3", "A", 5, 6, MatchState::Planned);
    match("b1", "B", 7, 8);
    match("b2", "B", 9, 10);
    match("x1", "C", 8, 11, MatchState::Running);
    build.pause("p3").courtAssignment("c1", true, {"A", "B"});
    build.activeMatch("c2", "a3", false).activeMatch("c3", "x1", true);

    // a2 drops out because p3 is paused, and b1 because p8 is playing x1. Including blocked
    // matches adds a3, which already waits on another court, and puts it in front; a2 and b1 stay
    // out even then.
    EXPECT_EQ(recordIdTexts(reader.nextMatchesByCourt(t1, CourtId("c1"))), (Texts{"a1", "b2"}));
    EXPECT_EQ(recordIdTexts(reader.nextMatchesByCourt(t1, CourtId("c1"), {.includeBlocked = true})),
              (Texts{"a3", "a1", "b2"}));
    // No groups are assigned to c2, so it has no next matches, although a3 is waiting there.
    EXPECT_TRUE(reader.nextMatchesByCourt(t1, CourtId("c2")).empty());
}

TEST_F(ReaderMatchesTest, MatchesOfAnEntryCanBeShownFromItsSide) {
    match("left", "A", 1, 2);
    // p1 is on the right here, and both sides of each pair hold different values, so a swap that
    // is left out would show.
    match("right", "A", 3, 1, MatchState::Played, [](Match& played) {
        played.points = std::array<int, 2>{3, 5};
        played.encounters = {EncounterResult{SetScore{1, 7}, SetScore{7, 4}}};
        played.confirmations = {{EntryId("p3")}, {}};
    });
    // Here a side is a list of players instead of a single one. p1 must be found inside the second
    // list, and the lists must change places as a whole.
    const std::vector<EntrySlot> drawnLeft{EntryId("p4"), EntryId("p5")};
    const std::vector<EntrySlot> drawnRight{EntryId("p1"), EntryId("p6")};
    build.match("drawn", "A-r", {drawnLeft, drawnRight});

    const auto asLeft = reader.matchesByEntryAndStage({EntryId("p1")}, StageId("s1"), {NormalizedSide::Left});
    ASSERT_EQ(recordIdTexts(asLeft), (Texts{"left", "right", "drawn"}));
    // p1 is already on the left in this match, so it comes back unchanged.
    EXPECT_EQ(toJsonText(asLeft[0].toJson()), toJsonText(reader.matchById(MatchId("left")).toJson()));
    // Turning the match round swaps whatever is kept per side: the points 3:5 become 5:3, the sets
    // 1:7 and 7:4 become 7:1 and 4:7, and p3's confirmation moves to the second place. The order
    // of the sets stays.
    const Json mirrored = asLeft[1].toJson();
    EXPECT_EQ(toJsonText(mirrored["entries"]), R"(["p1","p3"])");
    EXPECT_EQ(toJsonText(mirrored["entryIds"]), R"(["p1","p3"])");
    EXPECT_EQ(toJsonText(mirrored["points"]), "[5,3]");
    EXPECT_EQ(toJsonText(mirrored["encounters"]), "[[[7,1],[4,7]]]");
    EXPECT_EQ(toJsonText(mirrored["confirmations"]), R"([[],["p3"]])");
    EXPECT_EQ(toJsonText(asLeft[2].toJson()["entries"]), R"([["p1","p6"],["p4","p5"]])");

    // The stored match still has its original points, so the turned one is a copy.
    EXPECT_EQ(toJsonText(reader.matchById(MatchId("right")).toJson()["points"]), "[3,5]");

    // Asking for the right side turns the first match instead and leaves the second alone. Without
    // a side, as in the last query, the matches come as stored.
    const auto asRight = reader.matchesByEntryAndStage({EntryId("p1")}, StageId("s1"), {NormalizedSide::Right});
    EXPECT_EQ(toJsonText(asRight[0].toJson()["entries"]), R"(["p2","p1"])");
    EXPECT_EQ(toJsonText(asRight[1].toJson()["entries"]), R"(["p3","p1"])");
    const auto asStored = reader.matchesByEntryAndStage({EntryId("p1")}, StageId("s1"));
    EXPECT_EQ(toJsonText(asStored[1].toJson()["entries"]), R"(["p3","p1"])");
}

}  // namespace
}  // namespace qor

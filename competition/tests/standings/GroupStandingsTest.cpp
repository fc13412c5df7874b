/*
 * Checks the finished rows of computeGroupStandings: their text and hash, the fields taken from
 * assignments and options, and the order in which they come out. Each test changes a small input
 * from groupInput before the calculation and then reads the rows through rowOf or order. The
 * position of a row in the returned vector is part of the result, so tests compare the order of
 * the vector as well as the fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/standings/GroupStandings.h"
#include "competition/tests/standings/StandingsTestData.h"
#include "engine/hash/HashUtil.h"
#include "engine/json/JsonText.h"

namespace qor::standings {
namespace {

using namespace testing;

// The reference points into the vector passed in. On a temporary it is good only until the end of
// the statement. An unknown id throws, so a missing row fails the test at once.
const StandingsRow& rowOf(const std::vector<StandingsRow>& rows, const std::string& entryId) {
    for (const StandingsRow& row : rows) {
        if (row.entryId.str() == entryId) return row;
    }
    throw std::invalid_argument(entryId);
}

std::vector<std::string> order(const std::vector<StandingsRow>& rows) {
    std::vector<std::string> ids;
    for (const StandingsRow& row : rows) ids.push_back(row.entryId.str());
    return ids;
}

// The hash is that of the row's text without `hash`, every character up to
// U+00FF one byte: here the text below with "ö" as the byte F6.
TEST(StandingsRows, RowTextAndHash) {
    // The second id is "ö" in UTF-8, two bytes in the row text but one in the hashed text. Hashing
    // the UTF-8 bytes as they are would give another value, which a group with plain ASCII ids
    // would not reveal.
    GroupStandingsInput input =
        groupInput("swiss", {"a", "\xC3\xB6"}, {round(0, {played(EntryId("a"), EntryId("\xC3\xB6"), 7, 5)})});
    const std::vector<StandingsRow> rows = computeGroupStandings(input);
    const StandingsRow& row = rowOf(rows, "a");
    Json withoutHash = row.toJson();
    withoutHash.erase("hash");
    // Compares the text and not the parsed values, because the order of the keys and the way
    // numbers are written, 2 and not 2.0, also go into the hash.
    EXPECT_EQ(toJsonText(withoutHash),
              "{\"_id\":\"g1_a\",\"entryId\":\"a\",\"tournamentId\":\"t1\",\"stageId\":\"s1\",\"disciplineId\":\"d1\","
              "\"groupId\":\"g1\",\"startIndex\":0,\"order\":0,\"deactivated\":false,\"paused\":false,\"matches\":1,"
              "\"points\":2,\"pointsPerMatch\":2,\"correctedPointsPerMatch\":2,\"hasCorrectedValue\":false,"
              "\"matchesWon\":1,\"matchesLost\":0,\"matchesDraw\":0,\"matchesDiff\":1,\"setsWon\":1,\"setsLost\":0,"
              "\"setsDiff\":1,\"encounterWon\":1,\"encounterLost\":0,\"encounterDraw\":0,\"encounterDiff\":1,"
              "\"goals\":7,\"goalsIn\":5,\"goalsDiff\":2,\"bh1\":0,\"bh2\":2,\"averageBh1\":0,\"averageBh2\":2,"
              "\"sb\":0,\"opponents\":{\"\xC3\xB6\":1},\"lives\":0,\"rank\":1,\"result\":1,\"prelimResult\":-1,"
              "\"lastRound\":1,\"firstRound\":1,\"finalResult\":false}");
    EXPECT_EQ(row.hash, "19ec0d34a061731e550c57709b9e7f71571d2753");
    const Json full = row.toJson();
    // The hash is the last key, so the text before it is the very text that was hashed.
    EXPECT_EQ((--full.end()).key(), "hash");
    EXPECT_EQ(full.at("hash"), *row.hash);
    // hashObject gets the row with its hash still in it and must return the same value, so the
    // field may not count towards its own hash.
    EXPECT_EQ(rowOf(rows, "\xC3\xB6").hash, HashUtil::hashObject(rowOf(rows, "\xC3\xB6").toJson()));
}

TEST(StandingsRows, KeysStartIndexFlagsMetaAndLives) {
    GroupStandingsInput input =
        groupInput("last_one_standing", {"a", "b", "c", "d"}, {round(0, {played(EntryId("b"), EntryId("a"), 7, 1)})});
    // Only a and c are given a draw order here. They start at 1 and 0, and b and d follow in list
    // order at 2 and 3.
    input.assignments[0].drawOrder = 1;
    input.assignments[2].drawOrder = 0;
    input.assignments[2].deactivated = true;
    input.assignments[2].entryMeta =
        EntryMeta::fromJson({{"maxLostMatchesOffset", 2}, {"bucketAssignments", Json::array()}});
    input.paused = {EntryId("b")};
    input.deactivated = {EntryId("c")};
    const std::vector<StandingsRow> rows = computeGroupStandings(input);
    struct Expected {
        std::string entryId;
        int startIndex;
        bool paused, deactivated;
        int lives;
    };
    // Lives start at 3 and drop by one for each lost match, so a has 3 - 1 = 2 after its defeat by
    // b. The offset of 2 raises c to 3 + 2 = 5.
    for (const Expected& each : std::vector<Expected>{{"a", 1, false, false, 2},
                                                      {"b", 2, true, false, 3},
                                                      {"c", 0, false, true, 5},
                                                      {"d", 3, false, false, 3}}) {
        const Json& row = rowOf(rows, each.entryId).source;
        EXPECT_EQ(row.at("_id"), "g1_" + each.entryId);
        EXPECT_EQ(row.at("startIndex"), each.startIndex) << each.entryId;
        EXPECT_EQ(row.at("paused"), each.paused) << each.entryId;
        EXPECT_EQ(row.at("deactivated"), each.deactivated) << each.entryId;
        EXPECT_EQ(row.at("lives"), each.lives) << each.entryId;
    }
    // The entry meta is written into the row under its own keys, and an empty array is kept. A row
    // without meta does not get these keys at all.
    const Json& c = rowOf(rows, "c").source;
    EXPECT_EQ(c.at("maxLostMatchesOffset"), 2);
    EXPECT_EQ(c.at("bucketAssignments"), Json::array());
    EXPECT_FALSE(rowOf(rows, "a").source.contains("maxLostMatchesOffset"));
}

// The only match is open, so nothing but the draw order separates the entries. The averages must
// come out as 0 although there are no matches to divide by.
TEST(StandingsRows, AGroupWithoutPlayedMatchesFollowsTheStartIndex) {
    GroupStandingsInput input = groupInput("swiss", {"a", "b", "c"}, {round(0, {open({EntryId("a"), EntryId("b")})})});
    input.assignments[0].drawOrder = 2;
    input.assignments[1].drawOrder = 0;
    input.assignments[2].drawOrder = 1;
    const std::vector<StandingsRow> rows = computeGroupStandings(input);
    EXPECT_EQ(order(rows), (std::vector<std::string>{"b", "c", "a"}));
    for (std::size_t position = 0; position < rows.size(); ++position) {
        const Json& row = rows[position].source;
        EXPECT_EQ(row.at("pointsPerMatch"), 0);
        EXPECT_EQ(row.at("bh1"), 0);
        EXPECT_EQ(row.at("sb"), 0);
        // order counts from 0, rank and result from 1: the first row has order 0 and rank 1.
        EXPECT_EQ(row.at("order"), position);
        EXPECT_EQ(row.at("rank"), position + 1);
        EXPECT_EQ(row.at("result"), position + 1);
    }
}

TEST(StandingsRows, HideRemovedRanksADeactivatedEntryLast) {
    GroupStandingsInput input = groupInput(
        "swiss", {"a", "b", "c"},
        {round(0, {played(EntryId("a"), EntryId("b"), 7, 1)}), round(1, {played(EntryId("a"), EntryId("c"), 7, 1)})});
    input.deactivated = {EntryId("a")};
    // Without hideRemoved the deactivated a stays first on its two wins. The same input is then
    // calculated again with the flag set, so the new order comes from the flag alone.
    EXPECT_EQ(order(computeGroupStandings(input)), (std::vector<std::string>{"a", "b", "c"}));
    input.stage.standingsConfig.hideRemoved = true;
    const std::vector<StandingsRow> rows = computeGroupStandings(input);
    // The row of a is moved to the end with rank 3 but not removed, so the number of rows stays
    // the same.
    EXPECT_EQ(order(rows), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(rowOf(rows, "a").source.at("rank"), 3);
}

// Each beat one of the others: points, tie-breaks and start order all level,
// so the sort meets a head-to-head cycle and still gives one fixed order.
TEST(StandingsRows, AHeadToHeadCycleGivesTheSameOrderOnEveryBuild) {
    GroupStandingsInput input = groupInput(
        "swiss", {"a", "b", "c"},
        {round(0, {played(EntryId("a"), EntryId("b"), 7, 1)}), round(1, {played(EntryId("b"), EntryId("c"), 7, 1)}),
         round(2, {played(EntryId("c"), EntryId("a"), 7, 1)})});
    // Takes away the start order as the last tie-break, which would otherwise separate the three.
    for (EntryAssignment& assignment : input.assignments) assignment.drawOrder = 0;
    // In this order c beat a and a beat b, and only the win of b over c is not followed. The
    // expected order is tied to how the sort compares rows, so another sorting method may break
    // the cycle at a different place.
    EXPECT_EQ(order(computeGroupStandings(input)), (std::vector<std::string>{"c", "a", "b"}));
}

TEST(StandingsRows, GroupOptionsOverrideTheStage) {
    GroupStandingsInput input = groupInput("swiss", {"a", "b"}, {round(0, {played(EntryId("a"), EntryId("b"), 7, 1)})});
    // Only the options of the input are changed and the stage is left alone. A single win then
    // counts 3 points, where the row text test above has 2.
    input.options.pointsForWin = 3;
    EXPECT_EQ(rowOf(computeGroupStandings(input), "a").source.at("points"), 3);
}

TEST(StandingsRows, PreviousStageResultsArePreliminary) {
    GroupStandingsInput input = groupInput("swiss", {"a", "b"});
    input.previousResults = {{EntryId("b"), 4}};
    const std::vector<StandingsRow> rows = computeGroupStandings(input);
    // The earlier result is only noted beside the row's own result. b still gets result 2 from
    // this group and not the 4 of the stage before, and a, without an earlier result, shows -1.
    EXPECT_EQ(rowOf(rows, "b").source.at("prelimResult"), 4);
    EXPECT_EQ(rowOf(rows, "a").source.at("prelimResult"), -1);
    EXPECT_EQ(rowOf(rows, "b").source.at("result"), 2);
}

}  // namespace
}  // namespace qor::standings

/*
 * Tests how TournamentReader counts the rounds of a group and sorts the rounds of groups and
 * stages into lists and columns. The fixture stores one discipline with two entries; a test then
 * adds its own stages, groups and rounds through the builder, which writes to the database that
 * the reader queries. Round ids are compared as texts in their exact order, so the expected lists
 * fix the sorting as well as the content.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/reader/TournamentReader.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"

namespace qor {
namespace {

using testing::idTexts;
using Texts = std::vector<std::string>;
using Columns = std::vector<Texts>;

Columns columnTexts(const std::vector<std::vector<RoundId>>& columns) {
    Columns texts;
    for (const auto& column : columns) texts.push_back(idTexts(column));
    return texts;
}

// The returned change replaces the group's options as a whole. It captures the JSON by value,
// because it runs after this function has returned and its argument may be gone.
testing::TournamentBuilder::Change<Group> withOptions(const Json& options) {
    return [options](Group& group) { group.options = StageOptions::fromJson(options); };
}

class ReaderRoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        build.tournament().discipline("d1").entry(testing::playerEntry("p1")).entry(testing::playerEntry("p2"));
    }

    // A group of the stage with rounds of the given indexes.
    void groupWithRounds(const std::string& groupId, const std::string& stageId, int rounds,
                         const testing::TournamentBuilder::Change<Group>& change = {}) {
        build.group(groupId, stageId, GroupState::Running, change);
        // Indexes start at 0 and become part of the id, so three rounds of g1 are g1-r0 to g1-r2;
        // a count of 0 leaves the group without rounds.
        for (int index = 0; index < rounds; ++index)
            build.round(groupId + "-r" + std::to_string(index), groupId, index);
    }

    // The database is declared first because members are initialized in this order and the two
    // below are built from it.
    TournamentDatabase db{TournamentId("t1"), true};
    testing::TournamentBuilder build{db};
    TournamentReader reader{db};
};

TEST_F(ReaderRoundsTest, PlannedRoundBoundsDefaultToOneAndTwenty) {
    build.stage("s1", {"d1"});
    struct Case {
        std::string groupId;
        Json options;  // null: the group has no options of its own
        int min;
        int max;
    };
    // A missing bound falls back to 1 or 20 on its own. A minimum of 0 is raised to 1, but a
    // maximum of 0 stays, so min-zero yields a minimum above its maximum.
    const std::vector<Case> cases{
        {"no-options", nullptr, 1, 20},
        {"empty", Json::object(), 1, 20},
        {"both", {{"minPlannedRounds", 3}, {"maxPlannedRounds", 7}}, 3, 7},
        {"min-zero", {{"minPlannedRounds", 0}, {"maxPlannedRounds", 0}}, 1, 0},
        {"max-only", {{"maxPlannedRounds", 9}}, 1, 9},
    };
    for (const auto& each : cases) {
        build.group(each.groupId, "s1", GroupState::Planned,
                    each.options.is_null() ? testing::TournamentBuilder::Change<Group>{} : withOptions(each.options));
        EXPECT_EQ(reader.minPlannedRoundsByGroup(GroupId(each.groupId)), each.min) << each.groupId;
        EXPECT_EQ(reader.maxPlannedRoundsByGroup(GroupId(each.groupId)), each.max) << each.groupId;
    }
    // A group that was not stored gives 0 for both bounds, not the defaults.
    EXPECT_EQ(reader.minPlannedRoundsByGroup(GroupId("g9")), 0);
    EXPECT_EQ(reader.maxPlannedRoundsByGroup(GroupId("g9")), 0);
}

TEST_F(ReaderRoundsTest, LastRoundNumberIsTheLargerOfDrawnAndPlannedRounds) {
    build.stage("s1", {"d1"});
    const Json fivePlanned = {{"numRoundsPlanned", 5}};
    // The larger count wins: 3 drawn and 5 planned give 5, 6 drawn and 5 planned give 6.
    groupWithRounds("three-of-five", "s1", 3, withOptions(fivePlanned));
    groupWithRounds("six-of-five", "s1", 6, withOptions(fivePlanned));
    groupWithRounds("two-unplanned", "s1", 2);
    groupWithRounds("empty", "s1", 0);
    EXPECT_EQ(reader.lastRoundNumberByGroup(GroupId("three-of-five")), 5);
    EXPECT_EQ(reader.lastRoundNumberByGroup(GroupId("six-of-five")), 6);
    EXPECT_EQ(reader.lastRoundNumberByGroup(GroupId("two-unplanned")), 2);
    EXPECT_EQ(reader.lastRoundNumberByGroup(GroupId("empty")), 0);
    EXPECT_EQ(reader.lastRoundNumberByGroup(GroupId("g9")), 0);
}

TEST_F(ReaderRoundsTest, CurrentRoundIsThatOfTheFirstUnfinishedMatch) {
    build.stage("s1", {"d1"});
    groupWithRounds("g1", "s1", 3);
    const std::vector<MatchSide> sides{EntryId("p1"), EntryId("p2")};
    build.match("m0", "g1-r0", sides, MatchState::Played).match("m1", "g1-r1", sides, MatchState::Running);
    build.match("m2", "g1-r2", sides, MatchState::Open);
    // Numbers are one above the index: m0 is played, so the running m1 in the round with index 1
    // gives 2.
    EXPECT_EQ(reader.currentRoundNumberByGroup(GroupId("g1")), 2);
    // With no unfinished match left, the result is the last round, 3.
    db.matches.updateAll({MatchId("m1"), MatchId("m2")}, {{"state", "played"}});
    EXPECT_EQ(reader.currentRoundNumberByGroup(GroupId("g1")), 3);
    groupWithRounds("empty", "s1", 0);
    EXPECT_EQ(reader.currentRoundNumberByGroup(GroupId("empty")), 0);
}

// Group A is three rounds deep, group B two: both end in the same column.
TEST_F(ReaderRoundsTest, EliminationColumnsAlignGroupsAtTheirFinalRounds) {
    build.stage("ko", {"d1"}, StageState::Running, "elimination");
    groupWithRounds("A", "ko", 3);
    groupWithRounds("B", "ko", 2);
    // B is one round shorter, so its rounds move one column to the right: B-r0 stands beside A-r1.
    const Columns columns{{"A-r0"}, {"B-r0", "A-r1"}, {"B-r1", "A-r2"}};
    EXPECT_EQ(columnTexts(reader.roundIdsByStageForElimination(StageId("ko"), false)), columns);
    // The flag reverses the columns but not the order of rounds inside them.
    EXPECT_EQ(columnTexts(reader.roundIdsByStageForElimination(StageId("ko"), true)),
              (Columns{columns[2], columns[1], columns[0]}));
    EXPECT_EQ(columnTexts(reader.roundIdsByStage(StageId("ko"))), columns);
}

TEST_F(ReaderRoundsTest, RoundListsFollowTheModesOrder) {
    build.stage("swiss", {"d1"}, StageState::Running, "swiss");
    groupWithRounds("A", "swiss", 2);
    groupWithRounds("B", "swiss", 1);
    groupWithRounds("own-mode", "swiss", 2, [](Group& group) { group.tournamentMode = "round_robin"; });
    // Swiss rounds come latest first. Columns match rounds by index, so B's only round stands with
    // the other first rounds. The stage's mode decides here, even for the group that has a mode of
    // its own.
    EXPECT_EQ(columnTexts(reader.roundIdsByStage(StageId("swiss"))),
              (Columns{{"own-mode-r1", "A-r1"}, {"own-mode-r0", "B-r0", "A-r0"}}));
    EXPECT_EQ(idTexts(reader.roundIdsByGroup(GroupId("A"))), (Texts{"A-r1", "A-r0"}));
    // Asked for alone, the group follows its own round_robin mode and lists its rounds from the
    // first on.
    EXPECT_EQ(idTexts(reader.roundIdsByGroup(GroupId("own-mode"))), (Texts{"own-mode-r0", "own-mode-r1"}));

    build.stage("poules", {"d1"}, StageState::Running, "poules");
    groupWithRounds("P", "poules", 2);
    EXPECT_EQ(columnTexts(reader.roundIdsByStage(StageId("poules"))), (Columns{{"P-r0"}, {"P-r1"}}));
    EXPECT_EQ(idTexts(reader.roundIdsByGroup(GroupId("P"))), (Texts{"P-r0", "P-r1"}));
}

}  // namespace
}  // namespace qor

/*
 * Drives a StageManager against a real store and checks what is left there afterwards. Each test
 * adds a stage with checked-in entries, starts it, saves results and reads groups, rounds and
 * matches back through the reader. The values read are copies, so a test has to read again to see
 * the effect of a later call. Together the tests cover drawing rounds, storing and resetting
 * results, moving winners on in an elimination, and a group that runs out of rounds.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "competition/lifecycle/LifecycleError.h"
#include "competition/lifecycle/StageManager.h"
#include "competition/tests/lifecycle/FlowTestBed.h"
#include "engine/errors/CoreErrors.h"

namespace qor {
namespace {

using testing::FlowTestBed;

// One encounter with a single set, which is the smallest result that can decide a match.
ResultInput result(int left, int right) {
    ResultInput input;
    input.encounters = {{{left, right}}};
    return input;
}

std::pair<std::string, std::string> pairOf(const Match& match) {
    // Both sides must already hold an entry id, since std::get throws on anything else. The ids
    // are then put in text order, so a rematch with swapped sides is still the same pair.
    std::string a = std::get<EntryId>(match.entries[0]).str();
    std::string b = std::get<EntryId>(match.entries[1]).str();
    if (b < a) std::swap(a, b);
    return {a, b};
}

class StageFlowTest : public ::testing::Test {
protected:
    std::vector<Match> matchesOfRound(const GroupId& groupId, int index) {
        for (const Round& round : bed.persistence.reader.roundsByGroup(groupId)) {
            if (round.index == index) return bed.persistence.reader.matchesByRound(round.id);
        }
        // A round that is not stored gives an empty list, which a size check in the test then
        // reports.
        return {};
    }

    GroupId onlyGroup(const StageId& stage) {
        const std::vector<Group> groups = bed.persistence.reader.groupsByStage(stage);
        EXPECT_EQ(groups.size(), 1u);
        return groups.front().id;
    }

    // The left side wins every two-sided open match of the round.
    void playRound(StageManager& stage, const GroupId& group, int index) {
        for (const Match& match : matchesOfRound(group, index)) {
            // Matches that are not open are passed over, so only those still waiting for a result
            // get one.
            if (match.state != MatchState::Open) continue;
            bed.await(stage.saveMatchResult(match.id, result(7, 3)));
        }
    }

    FlowTestBed bed;
};

TEST_F(StageFlowTest, ASwissStageStartsInItsOwnGroupAndDrawsRoundsWithoutRematches) {
    const StageId stageId = bed.addStage("swiss", 8);
    StageManager stage(bed.context, stageId);
    // With group creation skipped, the stage goes straight to running and makes its one group
    // itself.
    bed.await(stage.start({.skipGroupCreation = true}));

    EXPECT_EQ(bed.persistence.reader.stageById(stageId).state, StageState::Running);
    const GroupId group = onlyGroup(stageId);
    EXPECT_EQ(bed.persistence.reader.groupById(group).name, "COMMON-QUALIFICATION");
    EXPECT_EQ(bed.persistence.reader.groupById(group).state, GroupState::Running);
    std::set<std::pair<std::string, std::string>> met;
    for (int round = 0; round < 3; ++round) {
        // Starting the stage has already drawn round 0, so new rounds are asked for only from the
        // second pass on.
        if (round > 0) bed.await(stage.newRound());
        const std::vector<Match> matches = matchesOfRound(group, round);
        ASSERT_EQ(matches.size(), 4u) << "round " << round;
        // The set lives across all rounds, and a failed insert is a rematch. Three rounds of four
        // matches must give twelve different pairs.
        for (const Match& match : matches) EXPECT_TRUE(met.insert(pairOf(match)).second);
        playRound(stage, group, round);
    }
    const std::vector<Match> played = bed.persistence.reader.matchesByGroup(group);
    for (const Match& match : played) {
        EXPECT_EQ(match.state, MatchState::Played);
        // playRound saved 7:3 everywhere, so the left side, index 0, has to be the winner.
        EXPECT_EQ(match.winner, 0);
        EXPECT_TRUE(match.endTime.has_value());
    }
}

TEST_F(StageFlowTest, ResultsAreValidatedAndStoredAsTheyStand) {
    const StageId stageId = bed.addStage("swiss", 4);
    StageManager stage(bed.context, stageId);
    bed.await(stage.start({.skipGroupCreation = true}));
    const Match first = matchesOfRound(onlyGroup(stageId), 0).front();

    // A level score names no winner, so it is accepted but leaves the match open.
    const Match level = bed.await(stage.saveMatchResult(first.id, result(7, 7)));
    EXPECT_EQ(level.state, MatchState::Open);
    EXPECT_FALSE(level.winner.has_value());

    // A live result shows the score while the match goes on: 3:1 is stored as points, but the
    // leading side does not win yet.
    ResultInput live = result(3, 1);
    live.isLive = true;
    const Match running = bed.await(stage.saveMatchResult(first.id, live));
    EXPECT_EQ(running.state, MatchState::Open);
    EXPECT_EQ(running.isLiveResult, true);
    ASSERT_TRUE(running.points.has_value());
    EXPECT_EQ(*running.points, (std::array<int, 2>{3, 1}));

    // The final result replaces the live one on the same match. With 2:7 the right side wins,
    // which is index 1.
    const Match won = bed.await(stage.saveMatchResult(first.id, result(2, 7)));
    EXPECT_EQ(won.state, MatchState::Played);
    EXPECT_EQ(won.winner, 1);
    EXPECT_EQ(*won.points, (std::array<int, 2>{2, 7}));

    // A reset takes back both the winner and the encounters, so the match is as open as before its
    // first result.
    const Match reset = bed.await(stage.resetMatch(first.id));
    EXPECT_EQ(reset.state, MatchState::Open);
    EXPECT_FALSE(reset.winner.has_value());
    EXPECT_TRUE(reset.encounters.empty());
}

TEST_F(StageFlowTest, AnEliminationAdvancesWinnersAndACorrectionClearsTheLaterMatch) {
    const StageId stageId = bed.addStage("elimination", 4);
    StageManager stage(bed.context, stageId);
    bed.await(stage.start({.skipGroupCreation = true}));
    const GroupId group = onlyGroup(stageId);
    const std::vector<Match> semis = matchesOfRound(group, 0);
    ASSERT_EQ(semis.size(), 2u);
    for (const Match& semi : semis) bed.await(stage.saveMatchResult(semi.id, result(7, 3)));
    const std::vector<Round> rounds = bed.persistence.reader.roundsByGroup(group);
    // The final is taken from the last stored round. Rounds are found by index, so the last one is
    // the number of rounds minus one.
    const Match final = matchesOfRound(group, static_cast<int>(rounds.size()) - 1).front();
    ASSERT_EQ(final.state, MatchState::Open);
    // The winner of the first semifinal takes the left side of the final and the winner of the
    // second the right side. Both won on side 0.
    EXPECT_EQ(final.entries[0], semis[0].entries[0]);
    EXPECT_EQ(final.entries[1], semis[1].entries[0]);
    bed.await(stage.saveMatchResult(final.id, result(7, 1)));

    // Turns the first semifinal round after the final has been played. The other player now
    // belongs in the final, so a result won by the old one cannot stand.
    bed.await(stage.saveMatchResult(semis[0].id, result(1, 7)));

    const Match corrected = bed.persistence.reader.matchById(final.id);
    // The semis were read before any result was saved, but their entries do not change, so side 1
    // is still the player who now wins.
    EXPECT_EQ(corrected.entries[0], semis[0].entries[1]);
    EXPECT_EQ(corrected.state, MatchState::Open);
    EXPECT_FALSE(corrected.winner.has_value());
    EXPECT_TRUE(corrected.encounters.empty());
}

TEST_F(StageFlowTest, AGroupThatFindsNoRoundIsFlagged) {
    // Two entries can meet only once without a rematch, so the first round is also the last.
    const StageId stageId = bed.addStage("swiss", 2);
    StageManager stage(bed.context, stageId);
    bed.await(stage.start({.skipGroupCreation = true}));
    const GroupId group = onlyGroup(stageId);
    playRound(stage, group, 0);
    std::vector<GroupId> exhausted;
    // The list of exhausted groups is hooked into a copy of the context, so the shared one in the
    // test bed stays as it was.
    FlowContext context = bed.context;
    context.exhaustedGroups = &exhausted;
    // The error does not undo the flag: after the throw the group is marked in the store and its
    // id is in the list.
    EXPECT_THROW(bed.await(StageManager(context, stageId).newRound()), NoNewRoundPossibleError);
    EXPECT_EQ(bed.persistence.reader.groupById(group).noNewRoundPossible, true);
    EXPECT_EQ(exhausted, std::vector<GroupId>{group});
}

TEST_F(StageFlowTest, ARoundsStagePassesThroughGroupCreation) {
    const StageId stageId = bed.addStage("rounds", 4);
    StageManager stage(bed.context, stageId);
    // Without the option the first start stops at group creation and makes no group. The second
    // start, with the option, puts all four entries into one group and runs the stage.
    bed.await(stage.start());
    EXPECT_EQ(bed.persistence.reader.stageById(stageId).state, StageState::GroupCreation);
    EXPECT_TRUE(bed.persistence.reader.groupsByStage(stageId).empty());
    bed.await(stage.start({.skipGroupCreation = true}));
    EXPECT_EQ(bed.persistence.reader.stageById(stageId).state, StageState::Running);
    EXPECT_EQ(bed.persistence.reader.entryIdsByGroup(onlyGroup(stageId)).size(), 4u);
}

}  // namespace
}  // namespace qor

/*
 * Checks the static rules of LastOneStandingRounds with small literal inputs, and the late
 * check-in through the mode that createMode returns. The lives tests turn rows into an offset, the
 * number added to the lives of the stage for an entry that joins late. The round tests cover when
 * a round counts as complete and how very small fields are paired. A scripted random source shows
 * that those small fields are drawn without chance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/lastonestanding/LastOneStandingRounds.h"
#include "competition/modes/ModeRegistry.h"
#include "competition/tests/NumberedIds.h"
#include "competition/tests/elimination/BracketText.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor {
namespace {

using testing::roundTexts;

// A standings row with the given lives; none leaves the figure out.
StandingsRow rowWithLives(const std::string& entryId, std::optional<int> lives) {
    Json json{{"_id", "g1_" + entryId}, {"entryId", entryId}, {"groupId", "g1"}};
    if (lives) json["lives"] = *lives;
    return StandingsRow::fromJson(json);
}

// The ids follow the position: the first figure belongs to e1, the second to e2.
std::vector<StandingsRow> rowsWithLives(const std::vector<std::optional<int>>& lives) {
    std::vector<StandingsRow> rows;
    for (std::size_t index = 0; index < lives.size(); ++index)
        rows.push_back(rowWithLives("e" + std::to_string(index + 1), lives[index]));
    return rows;
}

// The offset is the rounded average minus the lives of the stage. For 2, 1, 2, 2, 1 the average
// 1.6 becomes 2, and 2 - 3 gives -1. In the second case only 2 and 1 are averaged; zero, negative
// and missing lives stay out of both the sum and the count.
TEST(LastOneStandingLives, ALateEntryStartsWithTheRoundedAverageOfTheField) {
    struct Case {
        std::vector<std::optional<int>> lives;
        int maxLostMatches;
        int offset;
    };
    const std::vector<Case> cases{
        {{2, 1, 2, 2, 1}, 3, -1},              // average 1.6: starts with 2
        {{2, 1, 0, -1, std::nullopt}, 3, -1},  // only entries with lives count: 1.5 rounds up
        {{1, 1, 1}, 5, -4},
        {{3, 3, 4}, 3, 0},  // never above the stage's lives
        {{0, 0}, 3, -3},    // nobody left: no lives
        {{}, 3, -3},
    };
    for (const Case& each : cases) {
        const int offset = LastOneStandingRounds::calculateLivesOffset(rowsWithLives(each.lives), each.maxLostMatches);
        EXPECT_EQ(offset, each.offset) << each.lives.size() << " rows, " << each.maxLostMatches << " lives";
    }
}

TEST(LastOneStandingLives, TheJoiningEntryCarriesItsOffset) {
    const auto mode = createMode("last_one_standing");
    StageOptions options = StageOptions::defaults();
    const std::vector<StandingsRow> rows = rowsWithLives({2, 1, 2, 2, 1});
    // The rows again average to 2, so the default options give -1, as with three lives. With five
    // lives the offset is 2 - 5 = -3.
    EXPECT_EQ(mode->createLateCheckInMeta(rows, options), (Json{{"maxLostMatchesOffset", -1}}));
    options.maxLostMatches = 5;
    EXPECT_EQ(mode->createLateCheckInMeta(rows, options), (Json{{"maxLostMatchesOffset", -3}}));
    // Without a limit in the options the result is the same as with the defaults, so an unset
    // option must not be taken as zero lives.
    options.maxLostMatches.reset();
    EXPECT_EQ(mode->createLateCheckInMeta(rows, options), (Json{{"maxLostMatchesOffset", -1}}));
    // A round that is already in the schedule does not close the late check-in.
    EXPECT_TRUE(mode->lateCheckInEnabled({}, {{{EntryId("a"), EntryId("b")}}}, options));
}

TEST(LastOneStandingRounds, TheLastRoundIsCompleteOnceEveryRealMatchHasAResult) {
    const Schedule rounds{{{EntryId("a"), EntryId("b")}},
                          {{EntryId("a"), EntryId("c")}, {EntryId("b"), EntryId("d")}, {EntryId("e")}}};
    // An empty schedule has no last round and so does not count as complete.
    EXPECT_FALSE(LastOneStandingRounds::lastRoundComplete({}, {}));
    // The winners stop after the first round, so the second round has no results yet.
    EXPECT_FALSE(LastOneStandingRounds::lastRoundComplete(rounds, {{0}}));
    EXPECT_FALSE(LastOneStandingRounds::lastRoundComplete(rounds, {{0}, {1, std::nullopt}}));
    // The winners may end before the bye of e: a match with one side needs no result, whether its
    // entry is missing, as here, or empty, as in the next line.
    EXPECT_TRUE(LastOneStandingRounds::lastRoundComplete(rounds, {{0}, {1, 0}}));
    // The first round has no result here and the answer is still yes, because only the last round
    // is looked at.
    EXPECT_TRUE(LastOneStandingRounds::lastRoundComplete(rounds, {{std::nullopt}, {1, 0, std::nullopt}}));
}

TEST(LastOneStandingRounds, TwoOrThreePlayersPlayOneOnOneInRotation) {
    EXPECT_EQ(roundTexts({LastOneStandingRounds::createOneOnOneRound(testing::numberedIds(2), 0)}),
              (std::vector<std::string>{"1:2"}));
    std::vector<std::string> rotation;
    // With three players the one who rests moves on with the round index: 1 rests at index 0, 2 at
    // index 1 and 3 at index 2. Three rounds let everyone meet everyone once.
    for (std::size_t round = 0; round < 3; ++round)
        rotation.push_back(roundTexts({LastOneStandingRounds::createOneOnOneRound(testing::numberedIds(3), round)})[0]);
    EXPECT_EQ(rotation, (std::vector<std::string>{"2:3 1", "3:1 2", "1:2 3"}));
    const ModeRound round = LastOneStandingRounds::createOneOnOneRound(testing::numberedIds(3), 0);
    // The sides must be lists of slots, as for drawn partners. A side holding a bare entry id
    // would make std::get throw.
    for (const ModeMatch& match : round) {
        for (const MatchSide& side : match)
            EXPECT_EQ(std::get<std::vector<EntrySlot>>(side).size(), 1u) << "each player is a team of one";
    }
}

TEST(LastOneStandingRounds, FewerThanTwoPlayersPlayNoRound) {
    testing::SequenceRandomSource random({1, 2, 3});
    EXPECT_TRUE(LastOneStandingRounds::calculateMonsterDypRound(random, testing::numberedIds(1), {}).empty());
    EXPECT_TRUE(LastOneStandingRounds::calculateMonsterDypRound(random, {}, {}).empty());
    // Two earlier rounds, though empty, select index 2 of the rotation, which is 1 against 2 with
    // 3 resting.
    EXPECT_EQ(roundTexts({LastOneStandingRounds::calculateMonsterDypRound(random, testing::numberedIds(3), {{}, {}})}),
              (std::vector<std::string>{"1:2 3"}));
    // None of the three calls took a number from the source, so fields this small do not shift
    // later random draws.
    EXPECT_EQ(random.consumed(), 0u);
}

}  // namespace
}  // namespace qor

/*
 * Checks how Swiss matches are drawn ahead of time, before or just after the last round has all
 * its results. Short texts become a GroupState, which the fixture passes to preDrawMatches or
 * newRound of the mode and awaits on the fake scheduler. Three outcomes are kept apart: no
 * proposal, a proposal without matches, and one with matches for a zero-based round index. The
 * later tests call getBestMatch, which picks a pair, and isRoundCompletable, which judges whether
 * the rest can still form a round.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "competition/modes/SwissMode.h"
#include "competition/swiss/SwissPreDraw.h"
#include "competition/tests/elimination/BracketText.h"
#include "competition/tests/swiss/SwissTexts.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor::swiss {
namespace {

using ::qor::testing::roundTexts;
using testing::idsOf;
using testing::roundOf;

// Marks a match without a result and also fills the place of a bye. The optional type lets it
// stand beside plain numbers in the winner lists.
constexpr std::optional<int> kRunning = std::nullopt;

StageOptions preDrawOptions(std::optional<int> plannedRounds = std::nullopt) {
    StageOptions options = StageOptions::defaults();
    options.preDrawMatches = true;
    options.numRoundsPlanned = plannedRounds;
    return options;
}

// The lists run in parallel: winners[r][m] belongs to rounds[r][m], with 0 for a win of the left
// side and 1 for the right. The second round of fourteenWithTwoRunning has m:b with 1, so b gets
// the point.
struct GroupState {
    std::string entries;
    Schedule rounds;
    Winners winners;
};

// After two complete rounds of 14 entries, e:g and i:k still play. Free are
// a (2 points), b c d h l m (1), f j n (0); a has nobody free within 0.8.
GroupState fourteenWithTwoRunning() {
    return {"a b c d e f g h i j k l m n",
            {roundOf("a:b c:d e:f g:h i:j k:l m:n"), roundOf("a:c e:g i:k m:b d:f h:j l:n")},
            {{0, 0, 0, 0, 0, 0, 0}, {0, kRunning, kRunning, 1, 0, 0, 0}}};
}

// The same with 13 entries and byes for m and l: nine entries are free.
GroupState thirteenWithTwoRunning() {
    return {"a b c d e f g h i j k l m",
            {roundOf("a:b c:d e:f g:h i:j k:l m"), roundOf("a:c e:g i:k m:b d:f h:j l")},
            {{0, 0, 0, 0, 0, 0, kRunning}, {0, kRunning, kRunning, 1, 0, 0, kRunning}}};
}

class SwissPreDraw : public ::testing::Test {
protected:
    std::optional<PreDrawProposal> preDraw(const GroupState& state, const StageOptions& options = preDrawOptions()) {
        return ::qor::testing::await(scheduler_, mode_.preDrawMatches(context_, idsOf(state.entries), state.rounds,
                                                                      state.winners, EntryType::Single, options));
    }

    std::vector<std::string> newRound(const GroupState& state) {
        return roundTexts(
            ::qor::testing::await(scheduler_, mode_.newRound(context_, idsOf(state.entries), state.rounds,
                                                             state.winners, preDrawOptions(), EntryType::Single, {})));
    }

private:
    SwissMode mode_;
    ::qor::testing::FakeScheduler scheduler_;
    ::qor::testing::SequenceRandomSource random_{{}};
    // Members are initialized in order of declaration, so the context has to stand below the
    // scheduler and the random source it is built from.
    DrawContext context_{scheduler_, random_};
};

TEST_F(SwissPreDraw, FreeEntriesLeaveOutTheCurrentRoundAndTheRunningMatches) {
    GroupState state = fourteenWithTwoRunning();
    const auto freeOf = [](const GroupState& group) {
        const RoundProgress progress = getLastAndCurrentRound(idsOf(group.entries).size(), group.rounds);
        return getFreeEntries(idsOf(group.entries), group.rounds, group.winners, progress);
    };
    EXPECT_EQ(freeOf(state), idsOf("a b c d f h j l m n"));
    // A running b:c in a third round takes b and c out, while e, g, i and k stay out because their
    // second matches have no result yet. Rounds and winners have to grow together to keep their
    // indexes matched.
    state.rounds.push_back(roundOf("b:c"));
    state.winners.push_back({kRunning});
    EXPECT_EQ(freeOf(state), idsOf("a d f h j l m n"));
    // The byes of m and l have no result either, yet both entries count as free.
    EXPECT_EQ(freeOf(thirteenWithTwoRunning()).size(), 9u);
}

TEST_F(SwissPreDraw, NineFreeEntriesDrawNothingTenDrawAPairWithinTheWindow) {
    EXPECT_EQ(preDraw(thirteenWithTwoRunning()), std::nullopt);

    // After two rounds the window is 0.8 points, so a (2 points) waits and the
    // first free entry that can play, b, meets the nearest new opponent c.
    const std::optional<PreDrawProposal> proposal = preDraw(fourteenWithTwoRunning());
    ASSERT_TRUE(proposal.has_value());
    EXPECT_EQ(proposal->roundIndex, 2);
    EXPECT_EQ(roundTexts({proposal->matches}), (std::vector<std::string>{"b:c"}));
}

// In the first case round two has no match yet; in the second 1:3 already plays, so the proposal
// holds what is left for 2, 4, 5 and 6. Either way the index is 1 and the matches equal those of
// an ordinary newRound.
TEST_F(SwissPreDraw, AFinishedLastRoundBringsTheWholeNextRoundOrItsRest) {
    const std::vector<GroupState> cases{
        {"1 2 3 4 5 6", {roundOf("1:2 3:4 5:6")}, {{0, 0, 0}}},
        {"1 3 5 2 4 6", {roundOf("1:2 3:4 5:6"), roundOf("1:3")}, {{0, 0, 0}, {kRunning}}},
    };
    for (const GroupState& state : cases) {
        const std::optional<PreDrawProposal> proposal = preDraw(state);
        ASSERT_TRUE(proposal.has_value()) << state.entries;
        EXPECT_EQ(proposal->roundIndex, 1);
        EXPECT_FALSE(proposal->matches.empty());
        EXPECT_EQ(roundTexts({proposal->matches}), newRound(state)) << state.entries;
    }
}

// After three rounds all four entries have met each other. The result still has a value, an empty
// match list with the index 3 of the round that cannot be formed, unlike the nullopt of a draw
// that has to wait.
TEST_F(SwissPreDraw, NoPossibleRoundIsAnEmptyProposal) {
    const GroupState allMet{
        "a b c d", {roundOf("a:b c:d"), roundOf("a:c b:d"), roundOf("a:d b:c")}, {{0, 0}, {0, 0}, {0, 0}}};
    const std::optional<PreDrawProposal> proposal = preDraw(allMet);
    ASSERT_TRUE(proposal.has_value());
    EXPECT_TRUE(proposal->matches.empty());
    EXPECT_EQ(proposal->roundIndex, 3);
}

TEST_F(SwissPreDraw, NothingOnceThePlannedRoundsAreReached) {
    const GroupState twoFinished{
        "1 2 3 4 5 6", {roundOf("1:2 3:4 5:6"), roundOf("1:3 2:5 4:6")}, {{0, 0, 0}, {0, 0, 0}}};
    EXPECT_EQ(preDraw(twoFinished, preDrawOptions(2)), std::nullopt);
    const std::optional<PreDrawProposal> third = preDraw(twoFinished, preDrawOptions(3));
    ASSERT_TRUE(third.has_value());
    EXPECT_EQ(third->roundIndex, 2);
    // A single match would open a round beyond the plan as well.
    EXPECT_EQ(preDraw(fourteenWithTwoRunning(), preDrawOptions(2)), std::nullopt);
    EXPECT_TRUE(preDraw(fourteenWithTwoRunning(), preDrawOptions(3)).has_value());
}

// Twelve entries are more than the ten that suffice for a pair elsewhere, so what is missing first
// is a complete round: two finished matches cover just four of the twelve.
TEST_F(SwissPreDraw, NothingBeforeARoundIsCompleteOrWithoutTheOption) {
    const std::string twelve = "a b c d e f g h i j k l";
    EXPECT_EQ(preDraw({twelve, {}, {}}), std::nullopt);
    EXPECT_EQ(preDraw({twelve, {roundOf("a:b c:d")}, {{0, 0}}}), std::nullopt);
    StageOptions off = preDrawOptions();
    off.preDrawMatches = false;
    EXPECT_EQ(preDraw(fourteenWithTwoRunning(), off), std::nullopt);
    EXPECT_EQ(preDraw({"1 2 3 4 5 6", {roundOf("1:2 3:4 5:6")}, {{0, 0, 0}}}, StageOptions::defaults()), std::nullopt);
}

// -1 counts as a result, and the bye e needs none. In the second round b:e is still open; in the
// last check the winner list is shorter than the round, so c:d has no result.
TEST_F(SwissPreDraw, ARoundIsCompleteOnceEveryMatchWithTwoSidesHasAResult) {
    const Schedule rounds{roundOf("a:b c:d e"), roundOf("a:c b:e d")};
    EXPECT_TRUE(roundComplete(rounds, {{0, -1, kRunning}, {}}, 0));
    EXPECT_FALSE(roundComplete(rounds, {{0, -1, kRunning}, {1, kRunning, kRunning}}, 1));
    EXPECT_FALSE(roundComplete(rounds, {{0}}, 0));
}

TEST(SwissPreDrawBestMatch, TakesTheFirstFittingPairThatLeavesARound) {
    struct Case {
        const char* what;
        Schedule rounds;
        Winners winners;
        std::string free;
        SwissStyle style;
        std::string expected;
    };
    // a beat b and d, c beat d: a 2 points, c 1, b and d 0.
    const Schedule metAbCdAd{roundOf("a:b c:d"), roundOf("a:d")};
    // Taking c:a leaves b:d, who have not met, so the round can still be filled. Without earlier
    // rounds w to z are level: Monrad pairs w with its neighbour x, Dutch with y, two places down
    // in a group of four.
    const std::vector<Case> cases{
        {"c:b would leave a:d, a rematch", metAbCdAd, {{0, 0}, {0}}, "c b a d", SwissStyle::Monrad, "c:a"},
        {"monrad takes the next place", {}, {}, "w x y z", SwissStyle::Monrad, "w:x"},
        {"dutch takes half a score group below", {}, {}, "w x y z", SwissStyle::Dutch, "w:y"},
    };
    for (const Case& each : cases) {
        const RoundHistory history(idsOf("a b c d w x y z"), each.rounds, each.winners);
        const std::optional<EntryPair> pair = getBestMatch(idsOf(each.free), {}, history, 3, each.style);
        ASSERT_TRUE(pair.has_value()) << each.what;
        EXPECT_EQ(pair->first.str() + ":" + pair->second.str(), each.expected) << each.what;
    }
}

TEST(RoundCompletability, APairMustLeaveARoundForEveryOutcomeAndTheBye) {
    const EntryId a("a"), b("b"), c("c"), d("d");
    struct Case {
        const char* what;
        std::string entries;
        Schedule rounds;
        Winners winners;
        std::string free;
        std::vector<PlayingMatch> playing;
        EntryPair pair;
        // Largest difference in points allowed between two opponents.
        double window;
        bool completable;
    };
    const Schedule metAbCdAd{roundOf("a:b c:d"), roundOf("a:d")};
    const Schedule firstRoundRunning{roundOf("a:b c:d e:f")};
    // a, b, c and e have had their bye, d has not. With five entries free one must rest: a:d would
    // leave b, c and e with nobody to rest, while a:b leaves d to rest and c:e to play.
    const Schedule byesForAllButD{roundOf("a b c e d:x")};
    const std::vector<PlayingMatch> eAgainstF{{EntryId("e"), EntryId("f")}};
    // After a beat b and c beat d, pairing a with c leaves b and d at 0 points. The winner of e:f
    // reaches 1, too far for a window of 0.5 but just inside a window of 1, and e:f itself would
    // be a rematch.
    const std::vector<Case> cases{
        {"the rest would be a rematch", "a b c d", metAbCdAd, {{0, 0}, {0}}, "a b c d", {}, {b, c}, 3, false},
        {"the rest meet for the first time", "a b c d", metAbCdAd, {{0, 0}, {0}}, "a b c d", {}, {a, c}, 3, true},
        {"the winner of e:f would have nobody within half a point",
         "a b c d e f",
         firstRoundRunning,
         {{0, 0, kRunning}},
         "a b c d",
         eAgainstF,
         {a, c},
         0.5,
         false},
        {"within a point everyone has a partner",
         "a b c d e f",
         firstRoundRunning,
         {{0, 0, kRunning}},
         "a b c d",
         eAgainstF,
         {a, c},
         1,
         true},
        {"d alone may rest and would be taken", "a b c d e x", byesForAllButD, {}, "a b c d e", {}, {a, d}, 3, false},
        {"d rests while c and e play", "a b c d e x", byesForAllButD, {}, "a b c d e", {}, {a, b}, 3, true},
    };
    for (const Case& each : cases) {
        const RoundHistory history(idsOf(each.entries), each.rounds, each.winners);
        EXPECT_EQ(isRoundCompletable(idsOf(each.free), each.playing, each.pair, each.window, history), each.completable)
            << each.what;
    }
}

}  // namespace
}  // namespace qor::swiss

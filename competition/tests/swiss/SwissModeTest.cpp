/*
 * Checks the draws of SwissMode, its late check-in rules and the helpers that validate and order a
 * round. Entries and rounds are written as short texts, and drawn rounds are turned back into
 * text, one string per round, so that an expectation shows the exact pairs, their order and the
 * resting entry. The entry list passed to a draw stands for the current standings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "competition/modes/SwissMode.h"
#include "competition/swiss/SwissMatchingError.h"
#include "competition/swiss/SwissSystem.h"
#include "competition/tests/elimination/BracketText.h"
#include "competition/tests/swiss/SwissTexts.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor::swiss {
namespace {

using ::qor::testing::roundTexts;
using testing::idsOf;
using testing::roundOf;

StageOptions optionsWith(const char* style, std::optional<int> plannedRounds = std::nullopt) {
    StageOptions options = StageOptions::defaults();
    options.pairingStyle = style;
    options.numRoundsPlanned = plannedRounds;
    return options;
}

class SwissGroup {
public:
    SwissGroup() : mode_(std::make_unique<SwissMode>()), random_({}), context_{scheduler_, random_} {}

    // Gives an empty list when no round can be drawn, and only the new matches when a round is
    // being completed.
    std::vector<std::string> draw(const std::string& entries, const Schedule& rounds, const Winners& winners,
                                  const StageOptions& options = optionsWith("monrad")) {
        return roundTexts(::qor::testing::await(
            scheduler_, mode_->newRound(context_, idsOf(entries), rounds, winners, options, EntryType::Single, {})));
    }

    TournamentMode& mode() { return *mode_; }
    const DrawContext& context() const { return context_; }

private:
    std::unique_ptr<TournamentMode> mode_;
    ::qor::testing::FakeScheduler scheduler_;
    ::qor::testing::SequenceRandomSource random_;
    DrawContext context_;
};

TEST(SwissMode, FirstRoundPairsByStyle) {
    SwissGroup group;
    EXPECT_EQ(group.draw("1 2 3 4 5 6 7", {}, {}, optionsWith("monrad")), (std::vector<std::string>{"1:2 3:4 5:6 7"}));
    // 7 rests, and the other six split into 1 2 3 and 4 5 6, each meeting the one at the same
    // place in the other half.
    EXPECT_EQ(group.draw("1 2 3 4 5 6 7", {}, {}, optionsWith("dutch")), (std::vector<std::string>{"1:4 2:5 3:6 7"}));
    EXPECT_EQ(group.draw("1 2 3 4 5 6 7", {}, {}, StageOptions::defaults()),
              (std::vector<std::string>{"1:2 3:4 5:6 7"}));
}

TEST(SwissMode, LaterRoundsPairWithinScoreGroupsByStyle) {
    SwissGroup group;
    const Schedule rounds{roundOf("1:5 2:6 3:7 4:8")};
    const Winners winners{{0, 0, 0, 0}};
    // After the first round 1 to 4 have a point and 5 to 8 none. Monrad pairs neighbours within
    // each group, dutch pairs the upper half with the lower, so 1 meets 3 and 5 meets 7.
    EXPECT_EQ(group.draw("1 2 3 4 5 6 7 8", rounds, winners, optionsWith("monrad")),
              (std::vector<std::string>{"1:2 3:4 5:6 7:8"}));
    EXPECT_EQ(group.draw("1 2 3 4 5 6 7 8", rounds, winners, optionsWith("dutch")),
              (std::vector<std::string>{"1:3 2:4 5:7 6:8"}));
}

TEST(SwissMode, TheByeGoesToTheLowestPlacedEntryWithoutOne) {
    SwissGroup group;
    const Schedule rounds{roundOf("1:2 3:4 5"), roundOf("1:3 2:5 4")};
    const Winners winners{{0, 0, std::nullopt}, {0, 0, std::nullopt}};
    // 5 and 4 have rested, so 3 is the lowest without a bye. Of the other four, 1:2 and 2:5 have
    // met, which leaves only 1:5 with 2:4.
    EXPECT_EQ(group.draw("1 2 3 4 5", rounds, winners), (std::vector<std::string>{"1:5 2:4 3"}));
}

TEST(SwissMode, NoRematchWhileAnotherRoundExistsAndNothingWhenNoneDoes) {
    SwissGroup group;
    // Four entries have just three rounds without rematches; these two leave a:d b:c, and after
    // that the draw comes back empty.
    Schedule rounds{roundOf("a:b c:d"), roundOf("a:c b:d")};
    Winners winners{{0, 0}, {0, 0}};
    EXPECT_EQ(group.draw("a b c d", rounds, winners), (std::vector<std::string>{"a:d b:c"}));
    rounds.push_back(roundOf("a:d b:c"));
    winners.push_back({0, 0});
    EXPECT_EQ(group.draw("a b c d", rounds, winners), (std::vector<std::string>{}));
}

TEST(SwissMode, APartialRoundIsCompletedWithTheEntriesNotYetPlaced) {
    SwissGroup group;
    const Schedule rounds{roundOf("a:b c:d e:f"), roundOf("a:c")};
    const Winners winners{{0, 0, 0}, {std::nullopt}};
    // Round 1 holds only a and c, so it counts as partial; a schedule whose single round places
    // all six has no partial round.
    EXPECT_EQ(group.mode().partialRoundIndex(idsOf("a b c d e f"), rounds), std::optional<int>(1));
    EXPECT_EQ(group.mode().partialRoundIndex(idsOf("a b c d e f"), {rounds[0]}), std::nullopt);
    EXPECT_EQ(group.draw("a c e b d f", rounds, winners), (std::vector<std::string>{"e:b d:f"}));
}

TEST(SwissMode, TheLastPlannedRoundIsDrawnWithoutLookAhead) {
    SwissGroup group;
    const Schedule rounds{roundOf("1:2 3:4 5:6"), roundOf("1:3 2:5 4:6"), roundOf("1:4 2:6 3:5"),
                          roundOf("1:5 2:4 3:6")};
    const Winners winners{{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}};
    const std::vector<EntryId> entries = idsOf("1 2 3 4 5 6");
    // Four rounds are stored, so with 5 planned the next is the last and look-ahead is off; with 6
    // it is on. The third setting of calculateSwissSystem carries that choice, and the mode's draw
    // must equal the direct call.
    for (const bool lastPlanned : {false, true}) {
        const ModeRound expected =
            calculateSwissSystem(entries, rounds, winners, {SwissStyle::Monrad, entries, !lastPlanned});
        EXPECT_EQ(group.draw("1 2 3 4 5 6", rounds, winners, optionsWith("monrad", lastPlanned ? 5 : 6)),
                  roundTexts({expected}));
    }
}

TEST(SwissMode, LateEntriesTakeTheByesOfTheFirstRoundThenPlayEachOther) {
    SwissGroup group;
    const Schedule rounds{roundOf("a:b c:d e")};
    // f becomes the opponent of the resting e, and g takes over the bye. In the second case the
    // first round has no bye, so x and y play each other and z rests, while the begun second round
    // stays as it is.
    const Schedule placed =
        group.mode().lateCheckIn(group.context(), idsOf("a b c d e"), rounds, idsOf("f g"), optionsWith("monrad"), {});
    EXPECT_EQ(roundTexts(placed), (std::vector<std::string>{"a:b c:d e:f g"}));
    EXPECT_EQ(
        roundTexts(group.mode().lateCheckIn(group.context(), idsOf("a b c d"), {roundOf("a:b c:d"), roundOf("a:c")},
                                            idsOf("x y z"), optionsWith("monrad"), {})),
        (std::vector<std::string>{"a:b c:d x:y z", "a:c"}));
}

TEST(SwissMode, LateCheckInEndsOnceTheSecondRoundIsFullyDrawn) {
    SwissGroup group;
    const std::vector<EntryId> entries = idsOf("a b c d e");
    const StageOptions options = optionsWith("monrad");
    // Only the last case places all five entries in the second round; a partly drawn one, as in
    // the fourth case, still admits late entries.
    const std::vector<std::pair<Schedule, bool>> cases{
        {{}, true},
        {{roundOf("a:b")}, true},
        {{roundOf("a:b c:d e")}, true},
        {{roundOf("a:b c:d e"), roundOf("a:c")}, true},
        {{roundOf("a:b c:d e"), roundOf("a:c b:e d")}, false},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(group.mode().lateCheckInEnabled(entries, cases[index].first, options), cases[index].second)
            << "case " << index;
    }
}

TEST(SwissMode, TakesNoSeed) {
    SwissGroup group;
    try {
        group.mode().initializeFromSeed({}, optionsWith("monrad"));
        FAIL() << "a seed was taken";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Initialize from seed not supported for swiss system");
    }
}

TEST(SwissSystem, ARoundMustPlaceEveryEntryOnce) {
    const std::vector<EntryId> entries = idsOf("a b c d");
    // A double placement is reported as such even when all four entries appear. x is not in the
    // field, so it does not count and the third round covers only a, b and c.
    const std::vector<std::pair<std::string, std::string>> faulty{
        {"a:b c:a d", "swiss matching bug: entry placed twice within one round"},
        {"a:b c", "swiss matching bug: round covers 3 of 4 entries"},
        {"a:b c:x", "swiss matching bug: round covers 3 of 4 entries"},
    };
    for (const auto& [round, message] : faulty) {
        try {
            isCompleteRound(roundOf(round), entries);
            ADD_FAILURE() << round << " was accepted";
        } catch (const SwissMatchingError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
    EXPECT_NO_THROW(isCompleteRound(roundOf("d:a b:c"), entries));
}

TEST(SwissSystem, MatchesComeInStandingsOrderWithTheByeLast) {
    // The pairs follow the standings of a and c, and byes come after all pairs in their own
    // standings order: b follows c:f although b stands above c.
    ModeRound round = roundOf("e c:f a:d b");
    sortMatchesByStandings(round, idsOf("a b c d e f"));
    EXPECT_EQ(roundTexts({round}), (std::vector<std::string>{"a:d c:f b e"}));
}

}  // namespace
}  // namespace qor::swiss

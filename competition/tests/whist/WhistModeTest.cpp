/*
 * Draws through the mode created as "whist" and compares the result with WhistService, since the
 * mode hands out the whole schedule at once. Tables fix the pairings, so neither earlier rounds
 * nor the random source play a part, and a count without a table makes the draw throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "competition/modes/ModeRegistry.h"
#include "competition/tests/NumberedIds.h"
#include "competition/tests/elimination/BracketText.h"
#include "competition/whist/WhistErrors.h"
#include "competition/whist/WhistService.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor {
namespace {

using testing::roundTexts;

std::vector<EntryId> players(std::size_t count) {
    return testing::numberedIds(count, "p", 0);
}

class WhistDraw : public ::testing::Test {
protected:
    Schedule newRound(const std::vector<EntryId>& entries, const Schedule& rounds, const Winners& winners) {
        return testing::await(scheduler_, mode_->newRound(context_, entries, rounds, winners, StageOptions::defaults(),
                                                          EntryType::MonsterDyp, {}));
    }

    std::unique_ptr<TournamentMode> mode_ = createMode("whist");
    testing::FakeScheduler scheduler_;
    testing::SequenceRandomSource random_{std::vector<std::uint8_t>{}};
    DrawContext context_{scheduler_, random_};
};

TEST_F(WhistDraw, EveryDrawIsTheWholeScheduleWhateverWasPlayed) {
    const Schedule whole = WhistService::calculateWhist(players(8));
    const Schedule first = newRound(players(8), {}, {});
    EXPECT_EQ(roundTexts(first), roundTexts(whole));
    // The second draw gets the first schedule with results for two of its seven rounds, one match
    // still open, and has to return the same seven rounds.
    EXPECT_EQ(roundTexts(newRound(players(8), first, Winners{{0, 1}, {-1, std::nullopt}})), roundTexts(whole));
    EXPECT_EQ(random_.consumed(), 0u);
}

TEST_F(WhistDraw, ACountWithoutTableRejectsTheDraw) {
    // Catching by hand lets the test check the message too; ADD_FAILURE covers a draw that does
    // not throw.
    try {
        (void)newRound(players(100), {}, {});
        ADD_FAILURE() << "100 players were drawn";
    } catch (const NoWhistScheduleError& error) {
        EXPECT_EQ(std::string(error.what()), "no Whist schedule found");
    }
}

}  // namespace
}  // namespace qor

/*
 * Plays seeded random tournaments in which pairs of the next round are drawn while matches of the
 * current one still run, and checks each such pair before it enters the round. The play loop asks
 * for a proposal and records it, or finishes one running match when there is none, and every pass
 * starts from freshly computed standings. Rounds and results live in two parallel lists that grow
 * together, so a match and its result share the same indexes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "competition/modes/SwissMode.h"
#include "competition/swiss/RoundHistory.h"
#include "competition/swiss/SwissPreDraw.h"
#include "competition/tests/swiss/RematchFreeRound.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor::swiss {
namespace {

constexpr int kMostRunningMatches = 4;

using testing::rematchFreeRoundExists;

// A group that draws ahead whenever it can while results come in one by one.
class PreDrawingGroup {
public:
    PreDrawingGroup(unsigned seed, int entryCount, const char* style) : results_(seed) {
        for (int number = 0; number < entryCount; ++number) entries_.emplace_back("p" + std::to_string(number));
        options_ = StageOptions::defaults();
        options_.pairingStyle = style;
        options_.preDrawMatches = true;
        options_.numRoundsPlanned = 6;
    }

    // Fatal assertions in the helpers only return from the helper, so the loop condition has to
    // look for them. The loop ends when a complete round yields an empty proposal, or when nothing
    // is proposed and no match is left to finish.
    void play() {
        drawRound(::qor::testing::await(scheduler_, mode_.newRound(context_, standingsOrder(), rounds_, winners_,
                                                                   options_, EntryType::Single, {})));
        while (!::testing::Test::HasFatalFailure()) {
            const std::vector<EntryId> standings = standingsOrder();
            const std::optional<PreDrawProposal> proposal = ::qor::testing::await(
                scheduler_, mode_.preDrawMatches(context_, standings, rounds_, winners_, EntryType::Single, options_));
            const RoundProgress progress = getLastAndCurrentRound(standings.size(), rounds_);
            // With the last round complete, the proposal may hold more than one match, so the
            // single-pair check does not apply.
            if (proposal && roundComplete(rounds_, winners_, progress.last)) {
                if (proposal->matches.empty()) return;
                addToRound(proposal->roundIndex, proposal->matches);
                finishSomeOf(proposal->roundIndex);
            } else if (proposal) {
                // The check must come before the pair is stored: a stored match counts as a
                // meeting even without a result, so the pair would look like a rematch.
                checkPair(*proposal, standings, progress);
                addToRound(proposal->roundIndex, proposal->matches);
            } else if (!finishOneRunningMatch(progress)) {
                return;
            }
        }
    }

    int preDrawnPairs() const { return preDrawnPairs_; }

private:
    void checkPair(const PreDrawProposal& proposal, const std::vector<EntryId>& standings,
                   const RoundProgress& progress) {
        ASSERT_EQ(proposal.roundIndex, progress.drawingIndex());
        ASSERT_EQ(proposal.matches.size(), 1u);
        ASSERT_EQ(proposal.matches.front().size(), 2u);
        const EntryId left = std::get<EntryId>(proposal.matches.front()[0]);
        const EntryId right = std::get<EntryId>(proposal.matches.front()[1]);
        const RoundHistory history(standings, rounds_, winners_);
        EXPECT_FALSE(history.metBefore(left, right)) << "a rematch " << left.str() << ":" << right.str();
        // last is a zero-based index, so the limit grows by 0.4 per round: with last 2 it is 1.2,
        // which admits a gap of 1 point but not 1.5.
        EXPECT_LE(std::abs(history.pointsOf(left) - history.pointsOf(right)), 0.4 * (progress.last + 1));
        const std::vector<EntryId> free = getFreeEntries(standings, rounds_, winners_, progress);
        EXPECT_GE(free.size(), 10u);
        EXPECT_NE(std::find(free.begin(), free.end(), left), free.end());
        EXPECT_NE(std::find(free.begin(), free.end(), right), free.end());

        // Taking the new pair out of the entries still to be placed must leave a field that can
        // finish the round; in an odd remainder anyone may rest.
        std::vector<EntryId> rest = getMissingEntriesForCurrentRound(standings, rounds_, progress);
        std::erase_if(rest, [&left, &right](const EntryId& entry) { return entry == left || entry == right; });
        EXPECT_TRUE(rematchFreeRoundExists(rest, history)) << "the pair leaves no round";
        ++preDrawnPairs_;
    }

    void drawRound(const Schedule& drawn) {
        ASSERT_EQ(drawn.size(), 1u);
        addToRound(static_cast<int>(rounds_.size()), drawn.front());
        finishSomeOf(static_cast<int>(rounds_.size()) - 1);
    }

    void addToRound(int roundIndex, const ModeRound& matches) {
        // An index equal to the size opens a new round in both lists; roundIndex must not be
        // larger than that.
        if (roundIndex == static_cast<int>(rounds_.size())) {
            rounds_.emplace_back();
            winners_.emplace_back();
        }
        for (const ModeMatch& match : matches) {
            rounds_[roundIndex].push_back(match);
            winners_[roundIndex].push_back(std::nullopt);
        }
    }

    // All results of the round but a few, which keep running.
    void finishSomeOf(int roundIndex) {
        const int running = static_cast<int>(results_() % (kMostRunningMatches + 1));
        std::vector<std::size_t> open;
        for (std::size_t match = 0; match < rounds_[roundIndex].size(); ++match) {
            if (rounds_[roundIndex][match].size() == 2 && !winners_[roundIndex][match]) open.push_back(match);
        }
        std::shuffle(open.begin(), open.end(), results_);
        // The first matches of the shuffled list stay open: with 8 open and running 3, five get
        // results; with 3 or fewer open, none does.
        for (std::size_t index = static_cast<std::size_t>(running); index < open.size(); ++index) {
            // The cast comes before the subtraction because the remainder is unsigned and 0 - 1
            // would wrap; the results are -1, 0 or 1.
            winners_[roundIndex][open[index]] = static_cast<int>(results_() % 3) - 1;
        }
    }

    bool finishOneRunningMatch(const RoundProgress& progress) {
        if (progress.last < 0) return false;
        // Starts at the last round and goes on into the one being pre-drawn, so older matches
        // finish first.
        for (int roundIndex = progress.last; roundIndex < static_cast<int>(rounds_.size()); ++roundIndex) {
            for (std::size_t match = 0; match < rounds_[roundIndex].size(); ++match) {
                if (rounds_[roundIndex][match].size() != 2 || winners_[roundIndex][match]) continue;
                winners_[roundIndex][match] = static_cast<int>(results_() % 3) - 1;
                return true;
            }
        }
        return false;
    }

    std::vector<EntryId> standingsOrder() const {
        return testing::pointsOrder(entries_, RoundHistory(entries_, rounds_, winners_));
    }

    std::mt19937 results_;
    SwissMode mode_;
    ::qor::testing::FakeScheduler scheduler_;
    ::qor::testing::SequenceRandomSource bytes_{{}};
    DrawContext context_{scheduler_, bytes_};
    StageOptions options_;
    std::vector<EntryId> entries_;
    Schedule rounds_;
    Winners winners_;
    int preDrawnPairs_ = 0;
};

TEST(RandomPreDraw, PreDrawnPairsAreNewOpponentsAndLeaveTheRoundCompletable) {
    std::mt19937 random(11);
    int preDrawn = 0;
    for (int tournament = 0; tournament < 16; ++tournament) {
        const int entryCount = 12 + static_cast<int>(random() % 29);
        const char* style = tournament % 2 == 0 ? "monrad" : "dutch";
        SCOPED_TRACE("tournament " + std::to_string(tournament) + ": " + std::to_string(entryCount) + " entries, " +
                     style);
        PreDrawingGroup group(random(), entryCount, style);
        group.play();
        if (::testing::Test::HasFatalFailure()) return;
        preDrawn += group.preDrawnPairs();
    }
    // Keeps the test from passing without having checked much: at least 51 pairs over the 16
    // tournaments must have gone through checkPair.
    EXPECT_GT(preDrawn, 50);
}

}  // namespace
}  // namespace qor::swiss

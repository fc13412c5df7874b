#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "competition/elimination/BracketSizes.h"
#include "competition/elimination/EliminationSeeder.h"
#include "competition/modes/ModeRegistry.h"
#include "competition/tests/elimination/BracketText.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor {
namespace {

using testing::sideText;

bool isFilledSide(const MatchSide& side) {
    return sideText(side) != "_";
}

// A whole group played through with a mode: every match whose sides are
// there gets a winner (chosen by a fixed generator, so upsets happen), then
// the bracket is drawn again, until no match is left to play.
class PlayThrough {
public:
    PlayThrough(const char* modeId, int entries, std::uint32_t generator, int skippedRound = -1)
        : mode_(createMode(modeId)), random_({}), context_{scheduler_, random_}, generator_(generator) {
        rounds_ = mode_->initializeFromSeed(EliminationSeeder::createFromTable(testing::rankedEntries(entries)),
                                            StageOptions::defaults());
        for (const ModeRound& round : rounds_) winners_.emplace_back(round.size());
        while (playEveryReadyMatch(skippedRound)) {
            rounds_ = testing::await(scheduler_, mode_->newRound(context_, {}, rounds_, winners_,
                                                                 StageOptions::defaults(), EntryType::Single, {}));
        }
    }

    const Schedule& rounds() const { return rounds_; }
    // Per entry, the rounds in which it lost.
    const std::map<std::string, std::vector<std::size_t>>& losses() const { return losses_; }
    bool playedAfterSecondLoss() const { return playedAfterSecondLoss_; }

    // Two-slot matches that hold one entry and can never be played.
    std::vector<std::size_t> roundsWithHalfFilledMatches() const {
        std::vector<std::size_t> found;
        for (std::size_t round = 0; round < rounds_.size(); ++round) {
            for (const ModeMatch& match : rounds_[round]) {
                if (match.size() == 2 && isFilledSide(match[0]) != isFilledSide(match[1])) found.push_back(round);
            }
        }
        return found;
    }

private:
    // Plays every match whose two sides are there; false when there was none.
    bool playEveryReadyMatch(int skippedRound) {
        bool played = false;
        for (std::size_t round = 0; round < rounds_.size(); ++round) {
            if (static_cast<int>(round) == skippedRound) continue;
            for (std::size_t index = 0; index < rounds_[round].size(); ++index) {
                const ModeMatch& match = rounds_[round][index];
                if (match.size() != 2 || !isFilledSide(match[0]) || !isFilledSide(match[1])) continue;
                if (winners_[round][index]) continue;
                for (const MatchSide& side : match) {
                    if (losses_[sideText(side)].size() >= 2) playedAfterSecondLoss_ = true;
                }
                generator_ = generator_ * 1103515245u + 12345u;
                const int winner = static_cast<int>((generator_ >> 16) & 1u);
                winners_[round][index] = winner;
                losses_[sideText(match[static_cast<std::size_t>(1 - winner)])].push_back(round);
                played = true;
            }
        }
        return played;
    }

    std::unique_ptr<TournamentMode> mode_;
    testing::FakeScheduler scheduler_;
    testing::SequenceRandomSource random_;
    DrawContext context_;
    std::uint32_t generator_;
    Schedule rounds_;
    Winners winners_;
    std::map<std::string, std::vector<std::size_t>> losses_;
    bool playedAfterSecondLoss_ = false;
};

const ModeMatch& lastMatch(const Schedule& rounds) {
    return rounds.back().front();
}

TEST(BracketPlayThrough, SingleEliminationLeavesOneUnbeatenEntry) {
    for (int entries = 2; entries <= 70; ++entries) {
        for (const bool thirdPlace : {true, false}) {
            SCOPED_TRACE(std::to_string(entries) + " entries, third place " + (thirdPlace ? "on" : "off"));
            const int rounds = eliminationRoundCount(nextPowerOfTwo(entries));
            const int thirdPlaceRound = rounds >= 3 ? rounds - 2 : -1;
            const PlayThrough group("elimination", entries, static_cast<std::uint32_t>(entries),
                                    thirdPlace ? -1 : thirdPlaceRound);
            std::size_t unbeaten = 0;
            for (int rank = 1; rank <= entries; ++rank) {
                std::vector<std::size_t> lost;
                const auto found = group.losses().find(std::to_string(rank));
                if (found != group.losses().end()) lost = found->second;
                std::erase(lost, static_cast<std::size_t>(thirdPlaceRound));
                EXPECT_LE(lost.size(), 1u) << rank;
                if (lost.empty()) ++unbeaten;
            }
            EXPECT_EQ(unbeaten, 1u);
            const ModeMatch& final = lastMatch(group.rounds());
            ASSERT_EQ(final.size(), 2u);
            EXPECT_TRUE(isFilledSide(final[0]) && isFilledSide(final[1]));
            // A third-place match waits for ever only behind a semi-final bye.
            const std::vector<std::size_t> waiting = group.roundsWithHalfFilledMatches();
            if (entries == 3) {
                EXPECT_EQ(waiting, (std::vector<std::size_t>{1}));
            } else {
                EXPECT_TRUE(waiting.empty());
            }
        }
    }
}

TEST(BracketPlayThrough, DoubleEliminationEliminatesAfterTwoLosses) {
    for (int entries = 2; entries <= 70; ++entries) {
        for (const std::uint32_t generator : {1u, 99u}) {
            SCOPED_TRACE(std::to_string(entries) + " entries, generator " + std::to_string(generator));
            const PlayThrough group("double_elimination", entries, generator + static_cast<std::uint32_t>(entries));
            EXPECT_FALSE(group.playedAfterSecondLoss());
            EXPECT_TRUE(group.roundsWithHalfFilledMatches().empty());
            const ModeMatch& grandFinal = lastMatch(group.rounds());
            ASSERT_EQ(grandFinal.size(), 2u);
            ASSERT_TRUE(isFilledSide(grandFinal[0]) && isFilledSide(grandFinal[1]));
            const std::string finalists[] = {sideText(grandFinal[0]), sideText(grandFinal[1])};
            std::size_t withOneLossAtMost = 0;
            for (int rank = 1; rank <= entries; ++rank) {
                const std::string id = std::to_string(rank);
                const auto found = group.losses().find(id);
                const std::size_t lost = found == group.losses().end() ? 0 : found->second.size();
                if (id == finalists[0] || id == finalists[1]) {
                    EXPECT_LE(lost, 2u) << id;
                } else {
                    EXPECT_EQ(lost, 2u) << id;
                }
                if (lost <= 1) ++withOneLossAtMost;
            }
            EXPECT_GE(withOneLossAtMost, 1u);
            EXPECT_LE(withOneLossAtMost, 2u);
        }
    }
}

}  // namespace
}  // namespace qor

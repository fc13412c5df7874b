#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "competition/elimination/EliminationSeeder.h"
#include "competition/modes/ModeRegistry.h"
#include "competition/tests/elimination/BracketText.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor::testing {

inline bool isFilledSide(const MatchSide& side) {
    return sideText(side) != "_";
}

// Entries "1" ... "count" seeded into an elimination bracket.
inline Seed eliminationSeed(int count) {
    return EliminationSeeder::createFromTable(rankedEntries(count));
}

// A whole group played through with a mode: every match whose sides are
// there gets a winner (chosen by a fixed generator, so upsets happen), then
// the bracket is drawn again, until no match is left to play.
class PlayThrough {
public:
    PlayThrough(const char* modeId, const Seed& seed, std::uint32_t generator, int skippedRound = -1)
        : mode_(createMode(modeId)), random_({}), context_{scheduler_, random_}, generator_(generator) {
        rounds_ = mode_->initializeFromSeed(seed, StageOptions::defaults());
        while (playEveryReadyMatch(skippedRound)) {
            rounds_ = testing::await(scheduler_, mode_->newRound(context_, {}, rounds_, winners_,
                                                                 StageOptions::defaults(), EntryType::Single, {}));
        }
    }

    const Schedule& rounds() const { return rounds_; }
    // Per round and match, the side that won; none for a match not played.
    const Winners& winners() const { return winners_; }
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
        winners_.resize(rounds_.size());
        for (std::size_t round = 0; round < rounds_.size(); ++round) winners_[round].resize(rounds_[round].size());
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
    FakeScheduler scheduler_;
    SequenceRandomSource random_;
    DrawContext context_;
    std::uint32_t generator_;
    Schedule rounds_;
    Winners winners_;
    std::map<std::string, std::vector<std::size_t>> losses_;
    bool playedAfterSecondLoss_ = false;
};

}  // namespace qor::testing

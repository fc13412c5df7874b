/*
 * Plays 60 seeded random tournaments, alternating the two pairing styles, and uses an exact
 * matching to judge an empty draw or a repeated bye. Each step takes the standings and history
 * before the draw, lets the mode draw, checks the round against that history, and only then stores
 * it with random results, which shape the next standings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "competition/modes/SwissMode.h"
#include "competition/swiss/RoundHistory.h"
#include "competition/tests/swiss/RematchFreeRound.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor::swiss {
namespace {

using testing::rematchFreeRoundExists;

class RandomTournament {
public:
    RandomTournament(unsigned seed, int entryCount, const char* style)
        : results_(seed), mode_(std::make_unique<SwissMode>()), bytes_({}), context_{scheduler_, bytes_} {
        for (int number = 0; number < entryCount; ++number) entries_.emplace_back("p" + std::to_string(number));
        options_ = StageOptions::defaults();
        options_.pairingStyle = style;
    }

    // False once no round is possible.
    bool playRound() {
        const std::vector<EntryId> standings = standingsOrder();
        const RoundHistory before(standings, rounds_, winners_);
        const Schedule drawn = ::qor::testing::await(
            scheduler_, mode_->newRound(context_, standings, rounds_, winners_, options_, EntryType::Single, {}));

        // Positions in standings, not in entries_, since the matching reads them as indexes into
        // the list passed with them.
        std::vector<int> everyone(standings.size());
        for (std::size_t index = 0; index < everyone.size(); ++index) everyone[index] = static_cast<int>(index);
        // An empty draw is accepted only when no rematch-free round exists, even with anyone
        // allowed to rest.
        if (drawn.empty()) {
            EXPECT_FALSE(rematchFreeRoundExists(standings, before, everyone)) << "a round was missed";
            return false;
        }
        EXPECT_EQ(drawn.size(), 1u);
        checkRound(drawn.front(), standings, before);
        rounds_.push_back(drawn.front());
        std::vector<std::optional<int>> results;
        for (const ModeMatch& match : drawn.front()) {
            // A bye has no result; a pair gets -1, 0 or 1, cast to int first so that 0 - 1 does
            // not wrap.
            results.push_back(match.size() == 2 ? std::optional<int>(static_cast<int>(results_() % 3) - 1)
                                                : std::nullopt);
        }
        winners_.push_back(results);
        return true;
    }

private:
    void checkRound(const ModeRound& round, const std::vector<EntryId>& standings, const RoundHistory& before) {
        std::set<EntryId> placed;
        std::vector<EntryId> byes;
        for (const ModeMatch& match : round) {
            ASSERT_TRUE(match.size() == 1 || match.size() == 2);
            // insert reports false for an entry placed twice; together with the size comparison
            // below, this shows that each entry has exactly one place.
            for (const MatchSide& side : match) EXPECT_TRUE(placed.insert(std::get<EntryId>(side)).second);
            if (match.size() == 1) byes.push_back(std::get<EntryId>(match[0]));
            if (match.size() == 2) {
                EXPECT_FALSE(before.metBefore(std::get<EntryId>(match[0]), std::get<EntryId>(match[1]))) << "a rematch";
            }
        }
        EXPECT_EQ(placed.size(), standings.size());
        ASSERT_EQ(byes.size(), standings.size() % 2);
        // With an even field, or a first bye for the resting entry, there is nothing left to
        // justify.
        if (byes.empty() || before.statsOf(byes.front()).byeCount == 0) return;

        // A second bye only when nobody without a bye can rest in a round without rematches.
        std::vector<int> withoutBye;
        for (std::size_t index = 0; index < standings.size(); ++index) {
            if (before.statsOf(standings[index]).byeCount == 0) withoutBye.push_back(static_cast<int>(index));
        }
        // If entries 0 and 3 have no bye yet, a repeated bye passes only when resting either of
        // them would force a rematch.
        EXPECT_TRUE(withoutBye.empty() || !rematchFreeRoundExists(standings, before, withoutBye))
            << byes.front().str() << " rests again";
    }

    std::vector<EntryId> standingsOrder() const {
        return testing::pointsOrder(entries_, RoundHistory(entries_, rounds_, winners_));
    }

    std::mt19937 results_;
    std::unique_ptr<TournamentMode> mode_;
    ::qor::testing::FakeScheduler scheduler_;
    ::qor::testing::SequenceRandomSource bytes_;
    // Built from the two members above, which must therefore stay declared before it.
    DrawContext context_;
    StageOptions options_;
    std::vector<EntryId> entries_;
    Schedule rounds_;
    Winners winners_;
};

TEST(RandomSwissTournaments, RoundsAreCompleteWithoutRematchesAndSpreadTheByes) {
    std::mt19937 random(6);
    for (int tournament = 0; tournament < 60; ++tournament) {
        // Fields of 2 to 60 entries meet 1 to 10 rounds, so small ones run out of opponents: 2
        // entries can play one round, and the second call to playRound must return false.
        const int entryCount = 2 + static_cast<int>(random() % 59);
        const int roundCount = 1 + static_cast<int>(random() % 10);
        const char* style = tournament % 2 == 0 ? "monrad" : "dutch";
        SCOPED_TRACE("tournament " + std::to_string(tournament) + ": " + std::to_string(entryCount) + " entries, " +
                     style);
        RandomTournament play(random(), entryCount, style);
        for (int round = 0; round < roundCount; ++round) {
            if (!play.playRound()) break;
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

}  // namespace
}  // namespace qor::swiss

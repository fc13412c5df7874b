/*
 * Runs the poules mode through the general tournament mode interface, from seed to barrage. A
 * schedule comes from initializeFromSeed, and newRound then returns the full bracket again for the
 * winners known so far, so a caller replaces its schedule with each answer. The draw is
 * asynchronous and is awaited on a fake scheduler. Besides fixed cases, two hundred small poules
 * are played out with random results to check the rules of the bracket.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "competition/modes/ModeRegistry.h"
#include "competition/poules/PouleBracket.h"
#include "competition/poules/PouleLayout.h"
#include "competition/tests/NumberedIds.h"
#include "competition/tests/elimination/BracketText.h"
#include "engine/json/JsonText.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor {
namespace {

using testing::roundTexts;

class PoulesDraw : public ::testing::Test {
protected:
    Schedule newRound(const Schedule& rounds, const Winners& winners) {
        // The empty list of entries shows that the draw needs only the rounds and the winners.
        return testing::await(scheduler_, mode_->newRound(context_, {}, rounds, winners, StageOptions::defaults(),
                                                          EntryType::Single, {}));
    }

    std::unique_ptr<TournamentMode> mode_ = createMode("poules");
    testing::FakeScheduler scheduler_;
    // Has no bytes to hand out. The mode is not supposed to use randomness, which a test confirms
    // by checking that nothing was consumed.
    testing::SequenceRandomSource random_{std::vector<std::uint8_t>{}};
    // Must stay below the scheduler and the random source, since it is built from both of them.
    DrawContext context_{scheduler_, random_};
};

TEST_F(PoulesDraw, RoundsAreNumberedAndTheLastIsTheBarrage) {
    std::vector<std::string> names;
    for (int round = 0; round < 3; ++round) {
        // The title depends on the position and the total: rounds 0 and 1 of 3 are shown as 1 and
        // 2, and the last one is the barrage.
        const std::optional<RoundTitle> title = mode_->generateRoundName(round, 3);
        ASSERT_TRUE(title.has_value());
        names.push_back(toString(title->name) + (title->nameParams ? " " + toJsonText(*title->nameParams) : ""));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"POULE_ROUND {\"index\":1}", "POULE_ROUND {\"index\":2}", "BARRAGE"}));
}

TEST_F(PoulesDraw, TheSeedStartsTheBracketAndEveryDrawRebuildsItFromTheFirstRound) {
    const Seed seed = PouleLayout::createPouleSeed(testing::numberedIds(4));
    const Schedule first = mode_->initializeFromSeed(seed, StageOptions::defaults());
    EXPECT_EQ(roundTexts(first), (std::vector<std::string>{"1:4 3:2", "_:_ _:_", "_:_"}));
    // Winners are given for all three rounds, with empty values where nothing has been played. 1
    // and 2 win, so round 2 becomes 1:2 and 4:3 and the barrage stays open.
    EXPECT_EQ(roundTexts(newRound(first, {{0, 1}, {std::nullopt, std::nullopt}, {std::nullopt}})),
              (std::vector<std::string>{"1:4 3:2", "1:2 4:3", "_:_"}));
    EXPECT_TRUE(newRound({}, {}).empty());
    EXPECT_EQ(random_.consumed(), 0u);
}

// Poules of 3 and 4 played to the end with random results: nobody plays twice
// in a round, byes only where the bracket has them, and the four places of the
// bracket go to different entries.
TEST_F(PoulesDraw, RandomPoulesPlayToDistinctPlaces) {
    // A fixed seed gives the same results on each run, so a failing poule can be reproduced.
    std::mt19937 results(20261216);
    for (int poule = 0; poule < 200; ++poule) {
        const std::size_t size = poule % 2 == 0 ? 3 : 4;
        Schedule rounds = mode_->initializeFromSeed(PouleLayout::createPouleSeed(testing::numberedIds(size)), {});
        Winners winners;
        // The schedule is replaced at the end of each pass. By the time a round is visited, the
        // winners of the rounds before it have filled its places.
        for (std::size_t round = 0; round < rounds.size(); ++round) {
            std::set<EntryId> seen;
            std::vector<std::optional<int>> roundWinners;
            for (std::size_t index = 0; index < rounds[round].size(); ++index) {
                const ModeMatch& match = rounds[round][index];
                for (const MatchSide& side : match) {
                    // Has to stop the test, because reading an entry id out of an open place on
                    // the next line would throw.
                    ASSERT_TRUE(std::holds_alternative<EntryId>(side)) << "an open place in round " << round;
                    EXPECT_TRUE(seen.insert(std::get<EntryId>(side)).second) << "twice in round " << round;
                }
                // In a poule of three the bye is match 0 of the first round, for the top seed, and
                // match 1 of the second, for the only loser so far.
                const bool byeHere = size == 3 && ((round == 0 && index == 0) || (round == 1 && index == 1));
                EXPECT_EQ(match.size() == 1, byeHere) << "round " << round << " match " << index;
                // A match with one side gets no winner; the bracket has to move that entry on by
                // itself.
                roundWinners.push_back(match.size() == 2 ? std::optional<int>(int(results() % 2)) : std::nullopt);
            }
            winners.push_back(roundWinners);
            rounds = newRound(rounds, winners);
        }
        // First place is the winner of the winners' match; second and third are the winner and
        // loser of the barrage. These matches have two sides for either poule size, so their
        // winners are present when dereferenced.
        const std::set<std::string> placed{
            testing::sideText(rounds[1][0][std::size_t(*winners[1][0])]),
            testing::sideText(rounds[2][0][std::size_t(*winners[2][0])]),
            testing::sideText(rounds[2][0][std::size_t(1 - *winners[2][0])]),
        };
        EXPECT_EQ(placed.size(), 3u);
        if (size == 4) {
            // Fourth is the loser of the losers' match, which exists only in a poule of four.
            EXPECT_FALSE(placed.contains(testing::sideText(rounds[1][1][std::size_t(1 - *winners[1][1])])));
        }
    }
}

}  // namespace
}  // namespace qor

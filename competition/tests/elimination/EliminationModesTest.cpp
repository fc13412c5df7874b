/*
 * Runs the elimination-style tournament modes through the TournamentMode interface, from first
 * draw to redraw. A test builds a ModeDraw for a mode id, gets the initial schedule from
 * initializeFromSeed, then hands that schedule back to newRound with winners and compares the
 * round texts. The modes keep the whole bracket in the stored rounds, so a redraw returns all
 * rounds, not just the next one. Round titles are checked separately, because they depend only on
 * the round's index and the number of rounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "competition/elimination/DirectPlayoffsSeeder.h"
#include "competition/elimination/EliminationSeeder.h"
#include "competition/modes/ModeRegistry.h"
#include "competition/tests/NumberedIds.h"
#include "competition/tests/elimination/BracketText.h"
#include "engine/json/JsonText.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor {
namespace {

using testing::entrySide;
using testing::rankedEntries;
using testing::roundTexts;
using testing::teamSide;

// Flattens each title to its name, followed by its parameters as JSON if it has any. A round
// without a title becomes "-", so the result keeps one text per round.
std::vector<std::string> roundNames(const TournamentMode& mode, int roundCount) {
    std::vector<std::string> names;
    for (int round = 0; round < roundCount; ++round) {
        const std::optional<RoundTitle> title = mode.generateRoundName(round, roundCount);
        if (!title) {
            names.push_back("-");
            continue;
        }
        names.push_back(toString(title->name) + (title->nameParams ? " " + toJsonText(*title->nameParams) : ""));
    }
    return names;
}

std::vector<EntryId> entryIds(int count) {
    return testing::numberedIds(std::size_t(count));
}

// Draws with a mode as the group life cycle does, on a fake clock.
class ModeDraw {
public:
    // context_ is built from scheduler_ and random_. Members are initialized in declaration order,
    // so both must stay declared before it.
    explicit ModeDraw(const char* modeId) : mode_(createMode(modeId)), random_({}), context_{scheduler_, random_} {}

    const TournamentMode& mode() const { return *mode_; }

    // Options, entry type and the last argument are fixed here, so tests vary only entries, stored
    // rounds and winners. The await helper uses the fake scheduler to turn the mode's result into
    // a plain schedule.
    Schedule newRound(const std::vector<EntryId>& entries, const Schedule& rounds, const Winners& winners) {
        return testing::await(scheduler_, mode_->newRound(context_, entries, rounds, winners, StageOptions::defaults(),
                                                          EntryType::Single, {}));
    }

    // Passes no entries, as the modes tested with it read the participants from the stored rounds.
    // Only std::invalid_argument is turned into text.
    std::string failureOfNewRound(const Schedule& rounds, const Winners& winners) {
        try {
            (void)newRound({}, rounds, winners);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "drawn";
    }

private:
    std::unique_ptr<TournamentMode> mode_;
    testing::FakeScheduler scheduler_;
    testing::SequenceRandomSource random_;
    DrawContext context_;
};

// Builds undecided results in the shape of the schedule, with one list per round and one empty
// result per match.
Winners noWinners(const Schedule& rounds) {
    Winners winners;
    // The size is passed as an element count, so a round of four matches gets four absent results,
    // not a single result of 4.
    for (const ModeRound& round : rounds) winners.emplace_back(round.size());
    return winners;
}

TEST(EliminationModes, EliminationRoundsAreFinalsByTheirMatchCountAndTheThirdPlace) {
    ModeDraw draw("elimination");
    EXPECT_EQ(roundNames(draw.mode(), 1), (std::vector<std::string>{"FINALS {\"denominator\":1}"}));
    // Five rounds are three knockout rounds, the third place and the final. The denominator is the
    // number of matches, halving from 8 to 2, and the third place in between does not take part in
    // the count.
    EXPECT_EQ(roundNames(draw.mode(), 5),
              (std::vector<std::string>{"FINALS {\"denominator\":8}", "FINALS {\"denominator\":4}",
                                        "FINALS {\"denominator\":2}", "THIRD_PLACE", "FINALS {\"denominator\":1}"}));
    const Schedule two = draw.mode().initializeFromSeed({{entrySide("a"), entrySide("b")}}, StageOptions::defaults());
    EXPECT_EQ(roundTexts(two), (std::vector<std::string>{"a:b"}));
}

TEST(EliminationModes, EliminationRedrawsTheBracketFromTheStoredFirstRound) {
    ModeDraw draw("elimination");
    const Schedule rounds =
        draw.mode().initializeFromSeed(EliminationSeeder::createFromTable(rankedEntries(5)), StageOptions::defaults());
    EXPECT_EQ(roundTexts(rounds), (std::vector<std::string>{"1 5:4 3 2", "1:_ 3:2", "_:_", "_:_"}));
    Winners winners = noWinners(rounds);
    // Decides 5:4 for the second side, so 4 takes the open place beside 1 in round two.
    winners[0][1] = 1;
    EXPECT_EQ(roundTexts(draw.newRound(entryIds(5), rounds, winners)),
              (std::vector<std::string>{"1 5:4 3 2", "1:4 3:2", "_:_", "_:_"}));
    // Entries alone do not start a bracket: without stored rounds the draw is empty, even with
    // five entries.
    EXPECT_TRUE(draw.newRound(entryIds(5), {}, {}).empty());
}

TEST(EliminationModes, FailuresRejectTheDraw) {
    ModeDraw elimination("elimination");
    const Schedule three{{{entrySide("a"), entrySide("b")}, {entrySide("c")}, {entrySide("d")}}};
    EXPECT_EQ(elimination.failureOfNewRound(three, noWinners(three)),
              "Invalid number of entries in seed (3) for elimination of size 6");
    const Schedule rounds = elimination.mode().initializeFromSeed(EliminationSeeder::createFromTable(rankedEntries(4)),
                                                                  StageOptions::defaults());
    // Four entries are stored as three rounds, so results for the first round alone are refused.
    EXPECT_EQ(elimination.failureOfNewRound(rounds, Winners{{0, 0}}),
              "Invalid number of winners (1) for bracket of size 3");

    ModeDraw doubleElimination("double_elimination");
    const Schedule stored = doubleElimination.mode().initializeFromSeed(
        EliminationSeeder::createFromTable(rankedEntries(4)), StageOptions::defaults());
    Winners winners = noWinners(stored);
    // Four entries make five stored rounds. Leaving out the last list of results is reported with
    // a count of two against three, as the message does not count all the stored rounds.
    winners.pop_back();
    EXPECT_EQ(doubleElimination.failureOfNewRound(stored, winners),
              "Invalid number of entries in looserWinners (2) for elimination of size 3");
}

TEST(EliminationModes, DoubleEliminationNamesItsStoredRounds) {
    ModeDraw draw("double_elimination");
    const Schedule rounds =
        draw.mode().initializeFromSeed(EliminationSeeder::createFromTable(rankedEntries(8)), StageOptions::defaults());
    // The names below are requested for eight rounds, so this ties that number to what eight
    // entries really produce.
    ASSERT_EQ(rounds.size(), 8u);
    EXPECT_EQ(roundNames(draw.mode(), 8),
              (std::vector<std::string>{"BASE_ROUND", "LOSER_BRACKET {\"index\":1}", "WINNER_BRACKET {\"index\":1}",
                                        "LOSER_BRACKET {\"index\":2}", "LOSER_BRACKET {\"index\":3}",
                                        "WINNER_BRACKET {\"index\":2}", "THIRD_PLACE", "FINALS {\"denominator\":1}"}));
    // Three more rounds add two to the loser bracket and one to the winner bracket. Third place
    // and final keep the last two positions whatever the count.
    EXPECT_EQ(roundNames(draw.mode(), 11),
              (std::vector<std::string>{"BASE_ROUND", "LOSER_BRACKET {\"index\":1}", "WINNER_BRACKET {\"index\":1}",
                                        "LOSER_BRACKET {\"index\":2}", "LOSER_BRACKET {\"index\":3}",
                                        "WINNER_BRACKET {\"index\":2}", "LOSER_BRACKET {\"index\":4}",
                                        "LOSER_BRACKET {\"index\":5}", "WINNER_BRACKET {\"index\":3}", "THIRD_PLACE",
                                        "FINALS {\"denominator\":1}"}));
}

TEST(EliminationModes, DoubleEliminationRedrawsBothBracketsInStorageOrder) {
    ModeDraw draw("double_elimination");
    const Schedule rounds =
        draw.mode().initializeFromSeed(EliminationSeeder::createFromTable(rankedEntries(4)), StageOptions::defaults());
    EXPECT_EQ(roundTexts(rounds), (std::vector<std::string>{"1:4 3:2", "_:_", "_:_", "_:_", "_:_"}));
    // 1 and 2 win the first round, so 4 and 3 drop into the loser round, which is stored second.
    // There 3 wins, and in the winner round 1 beats 2. The third place match then pairs 3 with 2,
    // and its open result leaves the final at "1:_".
    const Winners winners{{0, 1}, {1}, {0}, {}, {}};
    EXPECT_EQ(roundTexts(draw.newRound(entryIds(4), rounds, winners)),
              (std::vector<std::string>{"1:4 3:2", "4:3", "1:2", "3:2", "1:_"}));
}

TEST(EliminationModes, LordHaveMercyDrawsPartnersAgainstEachOther) {
    ModeDraw draw("lord_have_mercy");
    // This mode gives its rounds no titles at all, which the helper shows as dashes.
    EXPECT_EQ(roundNames(draw.mode(), 2), (std::vector<std::string>{"-", "-"}));
    const Seed seed{{teamSide("a", "b"), teamSide("e", "f")}, {teamSide("g", "h"), teamSide("c", "d")}};
    const Schedule rounds = draw.mode().initializeFromSeed(seed, StageOptions::defaults());
    EXPECT_EQ(roundTexts(rounds), (std::vector<std::string>{"a+b:e+f g+h:c+d", "_:_", "_:_"}));
    // a+b and c+d win, so the final splits both pairs into a+c against b+d. The beaten pairs e+f
    // and g+h are split the same way for third place.
    EXPECT_EQ(roundTexts(draw.newRound({}, rounds, Winners{{0, 1}, {}, {}})),
              (std::vector<std::string>{"a+b:e+f g+h:c+d", "e+g:f+h", "a+c:b+d"}));
}

TEST(EliminationModes, DirectPlayoffsPlayOneRoundPerPairOfPlaces) {
    ModeDraw draw("direct_playoffs");
    const Schedule rounds = draw.mode().initializeFromSeed(
        DirectPlayoffsSeeder::createMatchesFromTable(rankedEntries(6)), StageOptions::defaults());
    EXPECT_EQ(roundTexts(rounds), (std::vector<std::string>{"1:2", "3:4", "5:6"}));
    // The round with index r decides places 2r+1 and 2r+2, so index 2 stands for places 5 and 6.
    EXPECT_EQ(roundNames(draw.mode(), 3),
              (std::vector<std::string>{"DIRECT_PLAYOFFS_PLACE {\"winner\":1,\"loser\":2}",
                                        "DIRECT_PLAYOFFS_PLACE {\"winner\":3,\"loser\":4}",
                                        "DIRECT_PLAYOFFS_PLACE {\"winner\":5,\"loser\":6}"}));
    const std::vector<EntryId> reordered{EntryId("2"), EntryId("1"), EntryId("4"),
                                         EntryId("3"), EntryId("6"), EntryId("5")};
    // Once rounds are stored, neither a changed ranking nor a result alters them.
    EXPECT_EQ(roundTexts(draw.newRound(reordered, rounds, Winners{{0}, {}, {}})), roundTexts(rounds));
    // Without stored rounds the matches come from the entries in their given order, and an odd
    // last entry gets a round of its own without an opponent.
    EXPECT_EQ(roundTexts(draw.newRound(entryIds(5), {}, {})), (std::vector<std::string>{"1:2", "3:4", "5"}));
    EXPECT_TRUE(draw.newRound({}, {}, {}).empty());
}

}  // namespace
}  // namespace qor

/*
 * Checks bracket places against small groups written out by hand. Most tests send a whole group
 * through computeGroupStandings and compare the place of every entry, while two call
 * eliminationPlace and doubleEliminationPlace directly with little more than a last round and a
 * number of losses. An expected place is a number with a flag that says whether it is final. {0,
 * false} means that the bracket gives no place yet, and a number with false is a provisional place
 * that later matches may change.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "competition/standings/DoubleEliminationPlaces.h"
#include "competition/standings/EliminationPlaces.h"
#include "competition/standings/GroupStandings.h"
#include "competition/tests/standings/StandingsTestData.h"

namespace qor::standings {
namespace {

using namespace testing;
using Places = std::map<std::string, BracketPlace>;

// Runs the full calculation and keeps the two fields that make up a place. The result is keyed by
// entry, so the order of the rows plays no part in the comparisons.
Places placesOf(const GroupStandingsInput& input) {
    Places places;
    for (const StandingsRow& row : computeGroupStandings(input)) {
        places[row.entryId.str()] = {row.source.at("result").get<int>(), row.source.at("finalResult").get<bool>()};
    }
    return places;
}

// Gives the ids used in the entry lists below, so e(3) is the entry "e3".
EntryId e(int n) {
    return EntryId("e" + std::to_string(n));
}

// Quarter-finals, semi-finals, third place and final of eight; the lower
// number wins except in the third-place match.
GroupRounds eightBracket(bool thirdPlacePlayed, bool finalsPlayed) {
    // e4 beats e3 here, against the order of the numbers, so a place taken from the numbers
    // instead of the match would show up as wrong. When open, the match already has both sides,
    // because the semi-finals are played in every variant.
    const auto thirdPlace = thirdPlacePlayed ? played(e(4), e(3), 7, 5) : open({e(4), e(3)});
    return {round(0, {played(e(1), e(8), 7, 1), played(e(4), e(5), 7, 2), played(e(3), e(6), 7, 3),
                      played(e(2), e(7), 7, 4)}),
            round(1, {played(e(1), e(4), 7, 5), played(e(3), e(2), 5, 7)}), round(2, {thirdPlace}),
            round(3, {finalsPlayed ? played(e(1), e(2), 7, 6) : open({e(1), e(2)})})};
}

// The flag only sets the option. The rounds stay as they are passed in, so the caller must hand
// over a third-place match that fits the option.
GroupStandingsInput eliminationOfEight(GroupRounds rounds, bool thirdPlace) {
    GroupStandingsInput input =
        groupInput("elimination", {"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8"}, std::move(rounds));
    input.options.eliminationThirdPlace = thirdPlace;
    return input;
}

// The four quarter-final losers share place 5, with four entries above them, and this is final as
// soon as they are out. The other four have no place while the last two matches are open.
TEST(StandingsBracketPlaces, EliminationOfEightWithThirdPlace) {
    EXPECT_EQ(placesOf(eliminationOfEight(eightBracket(true, true), true)), (Places{{"e1", {1, true}},
                                                                                    {"e2", {2, true}},
                                                                                    {"e3", {4, true}},
                                                                                    {"e4", {3, true}},
                                                                                    {"e5", {5, true}},
                                                                                    {"e6", {5, true}},
                                                                                    {"e7", {5, true}},
                                                                                    {"e8", {5, true}}}));
    // Before the third-place match the semi-final losers are still in it.
    EXPECT_EQ(placesOf(eliminationOfEight(eightBracket(false, false), true)), (Places{{"e1", {0, false}},
                                                                                      {"e2", {0, false}},
                                                                                      {"e3", {0, false}},
                                                                                      {"e4", {0, false}},
                                                                                      {"e5", {5, true}},
                                                                                      {"e6", {5, true}},
                                                                                      {"e7", {5, true}},
                                                                                      {"e8", {5, true}}}));
}

TEST(StandingsBracketPlaces, EliminationWithoutThirdPlaceSharesThree) {
    GroupRounds rounds = eightBracket(false, true);
    // The helper builds this match only as played or open, so it is replaced by a skipped one to
    // fit the option. Both semi-final losers then share 3, nobody is fourth, and the quarter-final
    // losers stay at 5.
    rounds[2].matches = {skipped({e(4), e(3)})};
    EXPECT_EQ(placesOf(eliminationOfEight(rounds, false)), (Places{{"e1", {1, true}},
                                                                   {"e2", {2, true}},
                                                                   {"e3", {3, true}},
                                                                   {"e4", {3, true}},
                                                                   {"e5", {5, true}},
                                                                   {"e6", {5, true}},
                                                                   {"e7", {5, true}},
                                                                   {"e8", {5, true}}}));
}

// Three entries: one semi-final is a bye, so the third-place match never gets
// its second side; its one loser is third all the same.
TEST(StandingsBracketPlaces, AThirdPlaceMatchThatCannotBePlayedGivesPlaceThree) {
    // The empty MatchSide stands for the semi-final loser that the bye of e1 cannot supply. The
    // match stays open for good, so waiting for it would leave e3 without a final place.
    GroupRounds rounds{round(0, {bye(e(1)), played(e(3), e(2), 3, 7)}), round(1, {open({e(3), MatchSide{}})}),
                       round(2, {played(e(1), e(2), 7, 2)})};
    GroupStandingsInput input = groupInput("elimination", {"e1", "e2", "e3"}, std::move(rounds));
    EXPECT_EQ(placesOf(input), (Places{{"e1", {1, true}}, {"e2", {2, true}}, {"e3", {3, true}}}));
}

// Partners who won together meet in the final; the losers play for third.
TEST(StandingsBracketPlaces, LordHaveMercyPlacesEveryPlayer) {
    GroupRounds rounds{
        round(0, {played(team({"a", "b"}), team({"c", "d"}), 7, 3), played(team({"e", "f"}), team({"g", "h"}), 7, 4)}),
        round(1, {played(team({"c", "g"}), team({"d", "h"}), 7, 6)}),
        round(2, {played(team({"a", "e"}), team({"b", "f"}), 7, 5)})};
    GroupStandingsInput input =
        groupInput("lord_have_mercy", {"a", "b", "c", "d", "e", "f", "g", "h"}, std::move(rounds));
    // Places count teams here, not players: both winners of the final are first and both losers
    // second, although two players are above them. The rule of the elimination bracket, one more
    // than the entries above, would give them 3.
    EXPECT_EQ(placesOf(input), (Places{{"a", {1, true}},
                                       {"b", {2, true}},
                                       {"c", {3, true}},
                                       {"d", {4, true}},
                                       {"e", {1, true}},
                                       {"f", {2, true}},
                                       {"g", {3, true}},
                                       {"h", {4, true}}}));
}

TEST(StandingsBracketPlaces, EliminationPlacesOfSixteen) {
    // Five rounds, whether the third-place match is played, and the number of matches in each
    // round. The fourth round is the third-place match and the last one the final.
    const EliminationShape withThird{5, true, {8, 4, 2, 1, 1}};
    const EliminationShape withoutThird{5, false, {8, 4, 2, 1, 1}};
    struct Case {
        EliminationShape shape;
        int lastRound, lost;
        BracketPlace place;
    };
    // Rounds count from 1 here. A loser gets one more than the matches of its round: 8 + 1 = 9 in
    // round 1 and 4 + 1 = 5 in round 2. A semi-final loser of round 3 has to wait if there is a
    // third-place match, and otherwise gets 2 + 1 = 3. In round 4 the losses decide: one means
    // that the match was won, for place 3, and two mean place 4. An entry without a loss before
    // the final, or with last round -1, has no place.
    const std::vector<Case> cases{
        {withThird, 1, 1, {9, true}},     {withThird, 2, 1, {5, true}},    {withThird, 3, 1, {0, false}},
        {withThird, 3, 0, {0, false}},    {withThird, 4, 1, {3, true}},    {withThird, 4, 2, {4, true}},
        {withThird, 5, 0, {1, true}},     {withThird, 5, 1, {2, true}},    {withThird, 1, 0, {0, false}},
        {withThird, -1, 0, {0, false}},   {withoutThird, 3, 1, {3, true}}, {withoutThird, 1, 1, {9, true}},
        {withoutThird, 2, 0, {0, false}},
    };
    for (const Case& each : cases) {
        StandingStats stats;
        stats.lastRound = each.lastRound;
        stats.matchesLost = each.lost;
        EXPECT_EQ(eliminationPlace(stats, each.shape), each.place)
            << "round " << each.lastRound << ", lost " << each.lost << ", third " << each.shape.thirdPlacePlayed;
    }
}

TEST(StandingsBracketPlaces, DoubleEliminationPlaces) {
    struct Case {
        int rounds, lastRound, lost;
        // Decides between first and second only. Both finalists can end with a single loss, one
        // from the final itself and the other from an earlier round, so the number of losses
        // cannot tell them apart.
        bool wonLastMatch;
        BracketPlace place;
    };
    // Places are counted from the bottom: four of sixteen go out in round 2 and share 16 - 4 + 1 =
    // 13, the next four share 9, then pairs share 7 and 5, and single losers get 4 and 3. The
    // round numbers left out, such as 3, 6 and 9 of eleven, belong to entries meeting their first
    // loss, which puts nobody out.
    const std::vector<Case> cases{
        // Sixteen entries, eleven rounds: 13, 9, 7, 5, 4, 3, 2, 1.
        {11, 2, 2, false, {13, true}},
        {11, 4, 2, false, {9, true}},
        {11, 5, 2, false, {7, true}},
        {11, 7, 2, false, {5, true}},
        {11, 8, 2, false, {4, true}},
        {11, 10, 2, false, {3, true}},
        {11, 11, 1, false, {2, true}},
        {11, 11, 1, true, {1, true}},
        {11, 6, 1, false, {0, false}},
        // Eight entries, eight rounds: 7, 5, 4, 3.
        {8, 2, 2, false, {7, true}},
        {8, 4, 2, false, {5, true}},
        {8, 5, 2, false, {4, true}},
        {8, 7, 2, false, {3, true}},
        {8, 6, 0, false, {0, false}},
    };
    for (const Case& each : cases) {
        StandingStats stats;
        stats.lastRound = each.lastRound;
        stats.matchesLost = each.lost;
        EXPECT_EQ(doubleEliminationPlace(stats, each.rounds, each.wonLastMatch), each.place)
            << each.rounds << " rounds, last round " << each.lastRound;
    }
}

TEST(StandingsBracketPlaces, DoubleEliminationReadsTheLastMatch) {
    // Four entries: W0, L0, winner final, L1, grand final.
    GroupRounds rounds{round(0, {played(e(1), e(4), 7, 1), played(e(2), e(3), 7, 2)}),
                       round(1, {played(e(4), e(3), 7, 3)}), round(2, {played(e(1), e(2), 7, 5)}),
                       round(3, {played(e(2), e(4), 7, 6)}), round(4, {played(e(1), e(2), 4, 7)})};
    GroupStandingsInput input = groupInput("double_elimination", {"e1", "e2", "e3", "e4"}, std::move(rounds));
    // e1 and e2 both end with one loss, e1 from the grand final and e2 from the winner final. Only
    // the score of the last match, 4:7, makes e2 first.
    EXPECT_EQ(placesOf(input), (Places{{"e1", {2, true}}, {"e2", {1, true}}, {"e3", {4, true}}, {"e4", {3, true}}}));
}

TEST(StandingsBracketPlaces, DirectPlayoffsPlacePairsAndFallBackToThePreviousStage) {
    // The winner e1 stands on the second side, so the place has to follow the score and not the
    // side. The open pair shares its better place 3 without being final, and the bye gives e5
    // place 5 for good.
    GroupRounds rounds{round(0, {played(e(2), e(1), 3, 7)}), round(1, {open({e(3), e(4)})}), round(2, {bye(e(5))})};
    GroupStandingsInput input = groupInput("direct_playoffs", {"e1", "e2", "e3", "e4", "e5", "e6"}, std::move(rounds));
    // e6 has no match in this group, so its place can only come from the stage before. It is taken
    // over as 11, beyond the six entries here, and is not final.
    input.previousResults = {{e(6), 11}};
    EXPECT_EQ(placesOf(input), (Places{{"e1", {1, true}},
                                       {"e2", {2, true}},
                                       {"e3", {3, false}},
                                       {"e4", {3, false}},
                                       {"e5", {5, true}},
                                       {"e6", {11, false}}}));
}

TEST(StandingsBracketPlaces, PoulePlacesComeWithTheirMatches) {
    // Builds a poule whose first round is fixed: e1 and e2 win, e4 and e3 lose. Callers supply the
    // match of the winners, the match of the losers and the barrage, in that order.
    const auto poule = [](Match winnersMatch, Match losersMatch, Match barrage) {
        return GroupRounds{round(0, {played(e(1), e(4), 7, 1), played(e(2), e(3), 7, 2)}),
                           round(1, {std::move(winnersMatch), std::move(losersMatch)}), round(2, {std::move(barrage)})};
    };
    // The winner of the winners' match is first and the loser of the losers' match fourth. The
    // barrage between the other two decides the rest: e3 wins 7:6 and is second, e2 third.
    GroupStandingsInput finished =
        groupInput("poules", {"e1", "e2", "e3", "e4"},
                   poule(played(e(1), e(2), 7, 5), played(e(4), e(3), 2, 7), played(e(2), e(3), 6, 7)));
    EXPECT_EQ(placesOf(finished), (Places{{"e1", {1, true}}, {"e2", {3, true}}, {"e3", {2, true}}, {"e4", {4, true}}}));

    // With the losers' match open, the barrage knows only e2. e1 is first for good all the same,
    // as its place does not depend on the matches still to come.
    GroupStandingsInput running =
        groupInput("poules", {"e1", "e2", "e3", "e4"},
                   poule(played(e(1), e(2), 7, 5), open({e(4), e(3)}), open({e(2), MatchSide{}})));
    // e3 and e4 hold these earlier results until their match is played. e2 has none and is given a
    // provisional 2, so two entries can show the same place for a while.
    running.previousResults = {{e(3), 2}, {e(4), 4}};
    EXPECT_EQ(placesOf(running),
              (Places{{"e1", {1, true}}, {"e2", {2, false}}, {"e3", {2, false}}, {"e4", {4, false}}}));
}

}  // namespace
}  // namespace qor::standings

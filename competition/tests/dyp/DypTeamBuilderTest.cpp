/*
 * Checks how drawn-partner rounds are built, from the split into teams to the choice of who rests
 * and who meets whom. Some tests draw whole rounds and compare their text or shape, while others
 * call the rating, repair and pairing steps directly on small hand-made teams. Players are ids in
 * the schedules but zero-based places in the ratings, so place 0 is player 1. Tests with history
 * draw under several seeds, because the rule must hold whatever the random choices are.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "competition/dyp/DrawnSides.h"
#include "competition/dyp/DypTeamBuilder.h"
#include "competition/tests/NumberedIds.h"
#include "competition/tests/SeededRandomSource.h"
#include "competition/tests/dyp/DypTexts.h"
#include "competition/tests/elimination/BracketText.h"

namespace qor {
namespace {

using testing::dypRound;
using testing::numberedIds;
using testing::SeededRandomSource;

std::string roundText(const ModeRound& round) {
    return testing::roundTexts({round}).front();
}

// Sizes come in match order and then side order, so "1+5+7:2+6 3:4" gives 3, 2, 1, 1.
std::vector<std::size_t> sideSizes(const ModeRound& round) {
    std::vector<std::size_t> sizes;
    for (const ModeMatch& match : round) {
        for (const MatchSide& side : match) sizes.push_back(sidePlayers(side).size());
    }
    return sizes;
}

// In the expected text a plus joins partners, a colon separates the two sides and a space
// separates matches. A group without a colon is resting.
struct FirstRoundCase {
    int players;
    int teamSize;
    bool preventByes;
    const char* expected;
};

TEST(DypTeamBuilder, FirstRoundFormsTeamsInListOrder) {
    // With byes allowed, 11 players in teams of two leave 11 % 4 = 3 resting together. With byes
    // prevented, teams may be uneven or one larger than asked: ten players become three against
    // three and two against two.
    const std::vector<FirstRoundCase> cases{
        {8, 2, false, "1+5:3+7 2+6:4+8"},
        {9, 2, false, "1+5:3+7 2+6:4+8 9"},
        {11, 2, false, "1+6:3+8 2+7:4+9 5+10+11"},
        {8, 1, false, "1:5 2:6 3:7 4:8"},
        {7, 3, true, "1+5+7:2+6 3:4"},
        {6, 2, true, "1+3+5:2+4+6"},
        {10, 2, true, "1+5+9:2+6+10 3+7:4+8"},
        // No even split of seven into pairs and triples: byes after all.
        {7, 2, true, "1+4:2+5 3+6+7"},
    };
    for (const FirstRoundCase& each : cases) {
        SeededRandomSource random(1);
        const ModeRound round =
            DypTeamBuilder::calculateRound(random, numberedIds(each.players), {}, each.teamSize, each.preventByes);
        EXPECT_EQ(roundText(round), each.expected) << each.players << " players, teams of " << each.teamSize;
    }
}

TEST(DypTeamBuilder, CanDrawWithoutByes) {
    // The split needs an even number of teams. Eleven players in teams of two work as 3+3+3+2,
    // which is four teams, while seven only split into 2+2+3, which is three. No players at all
    // counts as possible.
    const std::vector<std::tuple<int, int, bool>> cases{
        {0, 2, true},  {1, 1, false}, {2, 2, false}, {3, 2, false}, {4, 2, true},  {5, 2, true},
        {6, 3, true},  {7, 1, true},  {7, 2, false}, {7, 3, true},  {9, 3, true},  {11, 2, true},
        {5, 4, true},  {8, 4, true},
    };
    for (const auto& [count, teamSize, possible] : cases) {
        EXPECT_EQ(DypTeamBuilder::canDrawWithoutByes(count, teamSize), possible)
            << count << " players, teams of " << teamSize;
    }
}

// Returns the places that are not resting, in ascending order, so the two lists given to the
// penalty cover each place exactly once.
std::vector<int> othersOf(const DypRating& rating, const std::vector<int>& resting) {
    std::vector<int> playing;
    for (int place = 0; place < rating.playerCount(); ++place) {
        if (std::find(resting.begin(), resting.end(), place) == resting.end()) playing.push_back(place);
    }
    return playing;
}

struct ByePenaltyCase {
    std::vector<std::string> resting;
    double penalty;
};

TEST(DypTeamBuilder, ByePenaltyWeighsExtraByesRecentRestsMissedMatchesAndLongRuns) {
    // Drawing round 4: b rested last round, d the one before, e three rounds ago;
    // a and c never rested, so the fewest byes are 0; 2.4 matches on average.
    const std::vector<EntryId> players = numberedIds(5, "", 1);
    const Schedule rests{dypRound("1+2:3+4 5"), dypRound("1+5:2+3 4"), dypRound("1+4:3+5 2")};
    // The letters a to e above are players 1 to 5. Each rest beyond the fewest costs 10000, plus
    // 1000, 10 or 5 depending on how recent the last one was. Players 2, 4 and 5 played two
    // matches against an average of 12 / 5 = 2.4, and that gap of 0.4 counts three times. Players
    // 1 and 3 cost nothing.
    const std::vector<ByePenaltyCase> restCases{
        {{"1"}, 0},
        {{"1", "3"}, 0},
        {{"2"}, 10000 + 1000 + 3 * 0.4},
        {{"4"}, 10000 + 10 + 3 * 0.4},
        {{"5"}, 10000 + 5 + 3 * 0.4},
        {{"2", "4"}, 2 * 10000 + 1000 + 10 + 6 * 0.4},
    };
    const DypRating rating(players, rests, 2);
    for (const ByePenaltyCase& each : restCases) {
        std::vector<EntryId> resting;
        for (const std::string& id : each.resting) resting.emplace_back(id);
        const std::vector<int> places = rating.placesOf(resting);
        EXPECT_NEAR(DypTeamBuilder::calculateByePenalty(rating, places, othersOf(rating, places)), each.penalty, 1e-9)
            << each.resting.size() << " resting, first " << each.resting.front();
    }

    // Four rounds in a row exceed ceil(4 / 2) + 1 = 3 consecutive matches by one.
    const Schedule runs(4, dypRound("1:2 3:4"));
    const DypRating longRuns(numberedIds(4), runs, 1);
    // All four players have played four in a row, one over the limit, and each who plays on costs
    // 50: 4 * 50 = 200. Resting one or two leaves 150 or 100, and the rests themselves cost
    // nothing because nobody has rested yet.
    const std::vector<std::pair<std::vector<int>, double>> runCases{{{}, 200}, {{0}, 150}, {{0, 1}, 100}};
    for (const auto& [resting, penalty] : runCases) {
        EXPECT_DOUBLE_EQ(DypTeamBuilder::calculateByePenalty(longRuns, resting, othersOf(longRuns, resting)), penalty)
            << resting.size() << " resting";
    }
}

TEST(DypTeamBuilder, TheRestMovesOnWhileAnotherPlayerCanRest) {
    const std::vector<EntryId> players = numberedIds(9);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SeededRandomSource random(seed);
        const Schedule rounds{DypTeamBuilder::calculateRound(random, players, {}, 2, false)};
        // Without history the last player in the list rests. The check at the end relies on this,
        // as it names player 9.
        ASSERT_EQ(testing::matchText(rounds.front().back()), "9");
        const ModeRound next = DypTeamBuilder::calculateRound(random, players, rounds, 2, false);
        ASSERT_EQ(next.size(), 3u) << roundText(next);
        ASSERT_EQ(next.back().size(), 1u) << roundText(next);
        const std::vector<EntryId> resting = sidePlayers(next.back().front());
        ASSERT_EQ(resting.size(), 1u);
        // Nine players in teams of two always leave one over, so someone must rest again, but it
        // has to be someone other than the player who just did.
        EXPECT_NE(resting.front(), EntryId("9")) << "seed " << seed << ": " << roundText(next);
    }
}

TEST(DypTeamBuilder, SevenPlayersInTeamsUpToThreePlayThreeAgainstTwoAndOneAgainstOne) {
    const std::vector<EntryId> players = numberedIds(7);
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SeededRandomSource random(seed);
        Schedule rounds;
        for (int round = 0; round < 3; ++round) {
            const ModeRound drawn = DypTeamBuilder::calculateRound(random, players, rounds, 3, true);
            // The order is part of the check: the uneven match comes first and the single one
            // last, and this shape must hold with history as well as in the first round.
            EXPECT_EQ(sideSizes(drawn), (std::vector<std::size_t>{3, 2, 1, 1})) << roundText(drawn);
            rounds.push_back(drawn);
        }
    }
}

TEST(DypTeamBuilder, RepairSwapsRepeatedPartnersApart) {
    const std::vector<EntryId> players = numberedIds(6);
    const DypRating rating(players, {dypRound("1+2:3+4 5+6")}, 2);
    // These places rebuild the sides of the round above. Players 5 and 6 were only resting
    // together, so they do not count as partners and two repeated pairs are expected, not three.
    std::vector<DrawnTeam> teams{{0, 1}, {2, 3}, {4, 5}};
    EXPECT_EQ(rating.repeatedPartnerPairs(teams), 2);
    DypTeamBuilder::repairRepeatedPartnerPairs(rating, teams);
    EXPECT_EQ(rating.repeatedPartnerPairs(teams), 0);
    // The repair changes the teams in place, so this also makes sure that its swaps neither lost
    // nor duplicated a player.
    std::vector<int> everyone;
    for (const DrawnTeam& team : teams) everyone.insert(everyone.end(), team.begin(), team.end());
    std::sort(everyone.begin(), everyone.end());
    EXPECT_EQ(everyone, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(DypTeamBuilder, PairingsAvoidTeamsWhosePlayersMetBefore) {
    const std::vector<EntryId> players = numberedIds(8);
    const DypRating rating(players, {dypRound("1+3:2+4 5+7:6+8")}, 2);
    std::vector<DrawnTeam> teams{{0, 1}, {2, 3}, {4, 5}, {6, 7}};
    // Neighbouring teams in the list form a match. In players 1+2 against 3+4, the pairs 1 and 4
    // as well as 2 and 3 were opponents before, while 1 and 3 as well as 2 and 4 were partners.
    // That makes two repeated opponents in each of two matches.
    EXPECT_EQ(rating.roundRating(teams), 2 * 2 * DypRating::kOpponentWeight);
    DypTeamBuilder::optimizeMatchPairings(rating, teams);
    // Pairing teams from different earlier matches, such as 1+2 against 5+6, brings together only
    // players who have not met, so the rating can drop to zero.
    EXPECT_EQ(rating.roundRating(teams), 0);
}

TEST(DypTeamBuilder, ASideOfTheLastRoundIsRatedAsRepeated) {
    const DypRating rating(numberedIds(4), {dypRound("1+2:3+4")}, 2);
    EXPECT_EQ(rating.partnerRating({0, 1}), DypRating::kRepeatedSideRating);
    EXPECT_EQ(rating.partnerRating({0, 2}), 0);
    // All four cross pairs met in the last round, giving four opponent weights, and both sides are
    // unchanged from it, which adds the repeated side rating twice.
    EXPECT_EQ(rating.matchRating({0, 1}, {2, 3}), 4 * DypRating::kOpponentWeight + 2 * DypRating::kRepeatedSideRating);
    // The expected values equal the gap between the sums of the two halves: 0+3 against 1+2 gives
    // 0, and 0+1 against 2+3 gives 4.
    EXPECT_EQ(DypRating::fairness(std::vector<int>{0, 3, 1, 2}), 0);
    EXPECT_EQ(DypRating::fairness(std::vector<int>{0, 1, 2, 3}), 4);
    // Places 1 and 3 occur in both lists. Place 3 stands at a different position in each and still
    // counts, so the result is 2.
    EXPECT_EQ(DypRating::similarity(std::vector<int>{0, 1, 2, 3}, std::vector<int>{3, 1, 5, 6}), 2);
}

}  // namespace
}  // namespace qor

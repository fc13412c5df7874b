/*
 * Checks how TeamModeRounds builds a round, step by step and then as a whole. The history of
 * earlier rounds decides who plays and who rests, a search orders the playing entries so that
 * neighbours become opponents, and the order is turned into matches with the byes at the end.
 * Orders are compared as sets of pairs where the sequence of matches and the sides do not matter.
 * The longer test feeds each drawn round back into the next call, since the rest can only move on
 * if the history grows.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "competition/lastonestanding/TeamModeRounds.h"
#include "competition/tests/NumberedIds.h"
#include "competition/tests/SeededRandomSource.h"
#include "competition/tests/elimination/BracketText.h"

namespace qor {
namespace {

using testing::roundTexts;

// A round without matches becomes an empty text, so the case table can list it next to the others.
std::string roundText(const ModeRound& round) {
    return round.empty() ? "" : roundTexts({round}).front();
}

std::vector<EntryId> ids(const std::vector<std::string>& texts) {
    std::vector<EntryId> result;
    for (const std::string& text : texts) result.emplace_back(text);
    return result;
}

// The pairs of an order, each as its two ids in text order.
std::set<std::pair<std::string, std::string>> pairsOf(const std::vector<EntryId>& order) {
    std::set<std::pair<std::string, std::string>> pairs;
    // Steps over the order two by two. The last id of an odd order has no partner and is left out.
    for (std::size_t index = 0; index + 1 < order.size(); index += 2) {
        const std::string a = order[index].str();
        const std::string b = order[index + 1].str();
        // The smaller id goes first, so b against a and a against b count as the same pair.
        pairs.insert(a < b ? std::make_pair(a, b) : std::make_pair(b, a));
    }
    return pairs;
}

TEST(TeamModeRounds, TheFirstRoundPlaysTopHalfAgainstBottomHalf) {
    // Five entries leave four to play, 1 and 2 against 3 and 4, and the fifth rests. One entry or
    // none gives an empty round, not a lone bye.
    const std::vector<std::pair<std::size_t, const char*>> cases{
        {6, "1:4 2:5 3:6"}, {5, "1:3 2:4 5"}, {2, "1:2"}, {1, ""}, {0, ""}};
    for (const auto& [count, round] : cases)
        EXPECT_EQ(roundText(TeamModeRounds::createFirstRound(testing::numberedIds(count))), round) << count;
}

TEST(TeamModeRounds, MatchesAreConsecutivePairsAndEveryRestingEntryHasABye) {
    EXPECT_EQ(roundText(TeamModeRounds::createMatches(ids({"a", "b", "c", "d"}), ids({"e", "f"}))), "a:b c:d e f");
}

TEST(TeamModeRounds, EveryEarlierMeetingOfAPairCostsFive) {
    const Schedule rounds{{{EntryId("a"), EntryId("b")}, {EntryId("c"), EntryId("d")}},
                          {{EntryId("b"), EntryId("a")}, {EntryId("c"), EntryId("d")}}};
    const swiss::RoundHistory history(ids({"a", "b", "c", "d"}), rounds, {});
    // Both pairs met twice, so 4 meetings times 5 make 20. The second round lists b before a,
    // which shows that the side does not matter.
    EXPECT_EQ(TeamModeRounds::getRoundRating(ids({"a", "b", "c", "d"}), history), 20);
    // The pair b and a brings 2 times 5 = 10, while c and e never met and add nothing.
    EXPECT_EQ(TeamModeRounds::getRoundRating(ids({"b", "a", "c", "e"}),
                                             swiss::RoundHistory(ids({"a", "b", "c", "d", "e"}), rounds, {})),
              10);
    EXPECT_EQ(TeamModeRounds::getRoundRating(ids({"a", "c", "b", "d"}), history), 0);
}

TEST(TeamModeRounds, TheSearchAvoidsRematchesAndThenPrefersCloseStandings) {
    testing::SeededRandomSource random(6);
    const std::vector<EntryId> entries = ids({"a", "b", "c", "d", "e", "f"});
    const swiss::RoundHistory fresh(entries, {}, {});
    // Without earlier meetings every order rates 0, so closeness alone decides and neighbours in
    // the standings meet.
    EXPECT_EQ(pairsOf(TeamModeRounds::findBestRoundCombination(random, entries, fresh)),
              (std::set<std::pair<std::string, std::string>>{{"a", "b"}, {"c", "d"}, {"e", "f"}}));

    // Now all three neighbour pairs are used up. One of the best remaining pairings is a with c, b
    // with e and d with f, which stand 2 + 3 + 2 = 7 places apart. Other pairings reach 7 too, so
    // the test checks the sum and not the pairs.
    const Schedule rounds{{{EntryId("a"), EntryId("b")}, {EntryId("c"), EntryId("d")}, {EntryId("e"), EntryId("f")}}};
    const swiss::RoundHistory played(entries, rounds, {});
    const std::vector<EntryId> best = TeamModeRounds::findBestRoundCombination(random, entries, played);
    EXPECT_EQ(TeamModeRounds::getRoundRating(best, played), 0);
    // Without rematches no pairing of the six stands closer than 7 places in all.
    int distance = 0;
    for (const auto& [a, b] : pairsOf(best)) distance += std::abs(played.place(EntryId(a)) - played.place(EntryId(b)));
    EXPECT_EQ(distance, 7);
}

// An odd field that nobody leaves: within every five rounds each of the five
// entries rests once, so the rest never sticks to one entry.
TEST(TeamModeRounds, TheRestGoesRoundTheField) {
    testing::SeededRandomSource random(5);
    const std::vector<EntryId> entries = testing::numberedIds(5, "e");
    Schedule rounds;
    std::vector<std::string> resting;
    // Each round is appended to the schedule before the next draw. Without that every call would
    // see the same history.
    for (int round = 0; round < 10; ++round) {
        const ModeRound drawn = TeamModeRounds::calculateTeamModeRound(random, entries, rounds);
        ASSERT_EQ(drawn.size(), 3u);
        // The bye has to be the last match, because the test reads the resting entry from there.
        ASSERT_EQ(drawn.back().size(), 1u);
        resting.push_back(testing::sideText(drawn.back().front()));
        rounds.push_back(drawn);
    }
    // Looks at two blocks, rounds 0 to 4 and rounds 5 to 9. Five distinct names in a block of five
    // mean that nobody rested twice in it.
    for (std::size_t start = 0; start < resting.size(); start += 5) {
        const std::set<std::string> distinct(resting.begin() + long(start), resting.begin() + long(start) + 5);
        EXPECT_EQ(distinct.size(), 5u) << "rounds from " << start;
    }
}

TEST(TeamModeRounds, AnEntryWithoutMatchesPlaysBeforeTheOthers) {
    const std::vector<EntryId> entries = ids({"a", "b", "c", "late"});
    const Schedule rounds{{{EntryId("a"), EntryId("b")}, {EntryId("c")}}};
    // Five entries, so one must rest. The late entry has not played and moves to the front, the
    // others keep their order with one match each, and the last of them, d, rests.
    const RoundTeams teams = TeamModeRounds::getTeamsForRound(
        ids({"a", "b", "c", "late", "d"}),
        swiss::RoundHistory(ids({"a", "b", "c", "late", "d"}),
                            {{{EntryId("a"), EntryId("b")}, {EntryId("c"), EntryId("d")}}}, {}));
    EXPECT_EQ(teams.playing, ids({"late", "a", "b", "c"}));
    EXPECT_EQ(teams.resting, ids({"d"}));
    const RoundTeams afterBye = TeamModeRounds::getTeamsForRound(entries, swiss::RoundHistory(entries, rounds, {}));
    // The bye of c does not count as a match, so c stands beside the late entry ahead of a and b.
    // Four entries are even, so nobody rests.
    EXPECT_EQ(afterBye.playing, ids({"c", "late", "a", "b"}));
    EXPECT_TRUE(afterBye.resting.empty());
}

TEST(TeamModeRounds, FewerThanTwoPlayingEntriesGiveNoRound) {
    testing::SeededRandomSource random(1);
    const Schedule rounds{{{EntryId("a"), EntryId("b")}}};
    // An earlier round in the schedule changes nothing: one entry alone gets no round, not even a
    // bye.
    EXPECT_TRUE(TeamModeRounds::calculateTeamModeRound(random, ids({"a"}), rounds).empty());
    EXPECT_TRUE(TeamModeRounds::calculateTeamModeRound(random, {}, rounds).empty());
}

}  // namespace
}  // namespace qor

/*
 * Checks how ranked tables and ranked groups are turned into the first round of an elimination
 * bracket. A slot layout says which seed number sits in which slot; slots are paired into matches,
 * and missing opponents become byes. For groups, the entries are first put in a separation order
 * and then placed so that members of a group meet late, with a conflict cost measuring how close
 * they are. Small cases are compared literally, while loops over many sizes check rules that hold
 * for each of them.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "competition/elimination/BracketSizes.h"
#include "competition/elimination/EliminationSeeder.h"
#include "competition/tests/elimination/BracketText.h"

namespace qor {
namespace {

using testing::entrySide;
using testing::rankedEntries;
using testing::roundTexts;
using testing::sideText;

std::vector<std::string> texts(const std::vector<MatchSide>& sides) {
    std::vector<std::string> result;
    for (const MatchSide& side : sides) result.push_back(sideText(side));
    return result;
}

// Group g (0-based) is named by a letter; its entries "A1", "A2" ... in rank order.
std::vector<std::vector<MatchSide>> groupsOfSizes(const std::vector<int>& sizes) {
    std::vector<std::vector<MatchSide>> groups;
    // The letter comes from the group's position, so an empty group still uses one up: sizes 3, 0,
    // 3 give groups A and C.
    for (std::size_t group = 0; group < sizes.size(); ++group) {
        std::vector<MatchSide> ranked;
        for (int rank = 1; rank <= sizes[group]; ++rank)
            ranked.push_back(entrySide(std::string(1, static_cast<char>('A' + group)) + std::to_string(rank)));
        groups.push_back(ranked);
    }
    return groups;
}

TEST(EliminationSeeder, StandardSeedingOrder) {
    // Neighbours form a match and their ranks add up to the size plus one: 1 and 8, 5 and 4, 3 and
    // 6, 7 and 2. Ranks 1 and 2 sit at opposite ends and can only meet in the final.
    EXPECT_EQ(texts(EliminationSeeder::createDefaultEliminationSeedBase(rankedEntries(8), 8)),
              (std::vector<std::string>{"1", "8", "5", "4", "3", "6", "7", "2"}));
    EXPECT_EQ(texts(EliminationSeeder::createDefaultEliminationSeedBase(rankedEntries(16), 16)),
              (std::vector<std::string>{"1", "16", "9", "8", "5", "12", "13", "4", "3", "14", "11", "6", "7", "10",
                                        "15", "2"}));
    // Rank 4 does not exist, so its slot stays empty and keeps its position. Dropping it here
    // would shift the later pairs.
    EXPECT_EQ(texts(EliminationSeeder::createDefaultEliminationSeedBase(rankedEntries(3), 4)),
              (std::vector<std::string>{"1", "_", "3", "2"}));
}

TEST(EliminationSeeder, TablesBecomeFirstRounds) {
    // With six entries the opponents of 1 and 2 would be 8 and 7, so both become byes, while 5:4
    // and 3:6 are played.
    const std::vector<std::pair<int, std::string>> cases{
        {0, ""}, {1, "1"}, {2, "1:2"}, {3, "1 3:2"}, {5, "1 5:4 3 2"}, {6, "1 5:4 3:6 2"}, {8, "1:8 5:4 3:6 7:2"},
    };
    for (const auto& [count, expected] : cases) {
        const std::vector<std::string> rounds = roundTexts({EliminationSeeder::createFromTable(rankedEntries(count))});
        EXPECT_EQ(rounds.front(), expected) << count << " entries";
    }
}

TEST(EliminationSeeder, EveryEntryIsSeededOnceAndByesGoToTheTopSeeds) {
    // The range runs past 4, 8, 16, 32 and 64, so it covers exact powers of two as well as the
    // sizes just above them, where byes are most frequent.
    for (int count = 3; count <= 70; ++count) {
        SCOPED_TRACE(std::to_string(count) + " entries");
        const Seed seed = EliminationSeeder::createFromTable(rankedEntries(count));
        const int size = 2 * static_cast<int>(seed.size());
        ASSERT_EQ(size, nextPowerOfTwo(count));
        // A multiset keeps duplicates, so together with the counts per rank it reveals an entry
        // seeded twice as well as a stray empty side.
        std::multiset<std::string> seeded;
        std::set<int> withBye;
        for (const ModeMatch& match : seed) {
            ASSERT_FALSE(match.empty());
            for (const MatchSide& side : match) seeded.insert(sideText(side));
            if (match.size() == 1) withBye.insert(std::stoi(sideText(match.front())));
        }
        EXPECT_EQ(seeded.size(), static_cast<std::size_t>(count));
        for (int rank = 1; rank <= count; ++rank) EXPECT_EQ(seeded.count(std::to_string(rank)), 1u) << rank;
        std::set<int> topSeeds;
        // The bracket has size minus count free slots, and these must fall to the best ranks. For
        // 5 entries in 8 slots that is 3, so ranks 1 to 3 have the byes.
        for (int rank = 1; rank <= size - count; ++rank) topSeeds.insert(rank);
        EXPECT_EQ(withBye, topSeeds);
    }
}

TEST(EliminationSeeder, SlotsOfSeedNumbers) {
    // The layout lists zero-based seed numbers by slot: slot 1 holds 7, the eighth seed.
    EXPECT_EQ(EliminationSeeder::createSlotLayout(8), (std::vector<int>{0, 7, 4, 3, 2, 5, 6, 1}));
    EXPECT_EQ(EliminationSeeder::createSlotLayout(2), (std::vector<int>{0, 1}));
    const std::vector<int> layout = EliminationSeeder::createSlotLayout(32);
    // This is the inverse of the layout, giving the slot for a seed number, so looking up the seed
    // of a slot must lead back to that slot.
    const std::vector<int> slotOfSeed = EliminationSeeder::createSlotOfSeed(32);
    for (std::size_t slot = 0; slot < layout.size(); ++slot)
        EXPECT_EQ(slotOfSeed[static_cast<std::size_t>(layout[slot])], static_cast<int>(slot));
}

TEST(EliminationSeeder, ConflictCostCountsTheGroupInEachBlockAroundTheSlot) {
    std::vector<std::optional<std::size_t>> slotGroups(8);
    slotGroups[0] = 0;
    slotGroups[3] = 0;
    slotGroups[6] = 1;
    // The costs run from the smallest block outwards. Slot 1 shares the pair 0-1 with one member
    // of group 0 and the four slots 0-3 with two, giving 1 and 2.
    EXPECT_EQ(EliminationSeeder::conflictCost(slotGroups, 1, 0), (std::vector<int>{1, 2}));
    // Group 1 sits in slot 6, in the other half. The whole bracket is not counted as a block, so
    // the cost is zero, and for the same reason a bracket of two slots has no costs.
    EXPECT_EQ(EliminationSeeder::conflictCost(slotGroups, 1, 1), (std::vector<int>{0, 0}));
    EXPECT_EQ(EliminationSeeder::conflictCost(slotGroups, 7, 1), (std::vector<int>{1, 1}));
    EXPECT_TRUE(EliminationSeeder::conflictCost(std::vector<std::optional<std::size_t>>(2), 1, 0).empty());

    // The first differing number decides, so a clash in the smallest block outweighs several
    // clashes in larger ones.
    EXPECT_LT(EliminationSeeder::compareCost({0, 3}, {1, 0}), 0);
    EXPECT_GT(EliminationSeeder::compareCost({1, 0}, {0, 3}), 0);
    EXPECT_EQ(EliminationSeeder::compareCost({1, 2}, {1, 2}), 0);
}

TEST(EliminationSeeder, TwoGroupsOfThree) {
    const auto groups = groupsOfSizes({3, 3});
    EXPECT_EQ(texts(EliminationSeeder::createSeparationOrder(groups)),
              (std::vector<std::string>{"A1", "B1", "A2", "B2", "A3", "B3"}));
    // A1 and B1 are the top two of the separation order and get the byes. A3 is fifth and B2
    // fourth, which makes the match 5:4.
    EXPECT_EQ(roundTexts({EliminationSeeder::createFromGroups(groups)}).front(), "A1 A3:B2 A2:B3 B1");
}

// Which quarter (or half) of the first round a seeded entry plays in.
std::map<std::string, std::size_t> partOfBracket(const Seed& seed, std::size_t parts) {
    std::map<std::string, std::size_t> part;
    for (std::size_t index = 0; index < seed.size(); ++index) {
        // Integer division maps match indexes to equal parts: with 4 matches and 2 parts, indexes
        // 0 and 1 give part 0, and 2 and 3 give part 1.
        for (const MatchSide& side : seed[index]) part[sideText(side)] = index * parts / seed.size();
    }
    return part;
}

TEST(EliminationSeeder, GroupSeparationKeepsGroupsApartInTheFirstRoundAndSpreadsTheirWinners) {
    const std::vector<std::vector<int>> shapes{
        {3, 3},    {2, 2},    {4, 4},       {5, 4},          {2, 2, 2},
        {3, 3, 3}, {4, 3, 2}, {5, 5, 5},    {4, 4, 4, 4},    {6, 6, 6, 6},
        {8, 8},    {3, 0, 3}, {1, 1, 1, 1}, {3, 3, 3, 3, 3}, {2, 2, 2, 2, 2, 2, 2, 2}};
    for (const std::vector<int>& shape : shapes) {
        std::string name;
        for (const int size : shape) name += std::to_string(size) + " ";
        SCOPED_TRACE("groups of " + name);
        const auto groups = groupsOfSizes(shape);
        const Seed seed = EliminationSeeder::createFromGroups(groups);
        std::multiset<std::string> seeded;
        for (const ModeMatch& match : seed) {
            for (const MatchSide& side : match) seeded.insert(sideText(side));
            if (match.size() == 2) {
                // The first character is the group letter, so this compares groups, not entries.
                // Byes are left out as they have no opponent.
                EXPECT_NE(sideText(match[0])[0], sideText(match[1])[0]) << testing::matchText(match);
            }
        }
        std::size_t total = 0;
        for (const auto& group : groups) {
            total += group.size();
            for (const MatchSide& side : group) EXPECT_EQ(seeded.count(sideText(side)), 1u) << sideText(side);
        }
        EXPECT_EQ(seeded.size(), total);

        std::vector<std::string> winners;
        for (const auto& group : groups) {
            if (!group.empty()) winners.push_back(sideText(group.front()));
        }
        // Two winners need only opposite halves. Fewer than four matches cannot be cut into
        // quarters, so four groups of one, with two matches, are checked by halves too.
        const std::size_t parts = winners.size() == 2 || seed.size() < 4 ? 2 : 4;
        const auto part = partOfBracket(seed, parts);
        std::set<std::size_t> partsOfWinners;
        // Only as many winners as there are parts can each have their own, so with five groups the
        // first four are checked.
        for (std::size_t index = 0; index < std::min(winners.size(), parts); ++index)
            partsOfWinners.insert(part.at(winners[index]));
        EXPECT_EQ(partsOfWinners.size(), std::min(winners.size(), parts));
    }
}

}  // namespace
}  // namespace qor

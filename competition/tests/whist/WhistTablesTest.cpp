/*
 * Checks every stored table by the schedule it yields: the draw is made for players named by their
 * numbers, and scheduleFaults counts who partners, opposes and rests. Further tests pin the set of
 * counts with a table, the length and type of each table, and the exact places of some small ones.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "competition/tests/NumberedIds.h"
#include "competition/whist/WhistErrors.h"
#include "competition/whist/WhistService.h"

namespace qor {
namespace {

// Counts for which the search found no table in its time; a draw for them fails.
const std::set<int> kCountsWithoutTable{69, 72, 84};

// 9 and 81 players have no cyclical table; their whole schedule is stored.
const std::set<int> kDirectCounts{9, 81};

std::set<int> countsWithTable() {
    std::set<int> counts;
    // A match takes four players, so a count leaves a remainder of 0 or, with one player resting,
    // 1: 4, 5, 8, 9 and so on up to 97, without the three missing ones. 101 is the one count added
    // beyond that range.
    for (int count = 4; count <= 97; ++count) {
        if ((count % 4 == 0 || count % 4 == 1) && !kCountsWithoutTable.contains(count)) counts.insert(count);
    }
    counts.insert(101);
    return counts;
}

std::vector<EntryId> numberedPlayers(int count) {
    // The empty prefix makes each id a plain number from 0, which teamOf turns back with stoi and
    // scheduleFaults uses as an index.
    return testing::numberedIds(std::size_t(count), "", 0);
}

// The player numbers of a drawn team, or nothing when the side is no team of two.
std::vector<int> teamOf(const MatchSide& side) {
    const auto* slots = std::get_if<std::vector<EntrySlot>>(&side);
    std::vector<int> team;
    if (!slots || slots->size() != 2) return team;
    for (const EntrySlot& slot : *slots) {
        // Returns a fresh empty list, because a number may already stand in team and the caller
        // takes an empty result as the sign of a bad side.
        if (!isFilled(slot)) return {};
        team.push_back(std::stoi(slot->str()));
    }
    return team;
}

// Everything that makes a whist schedule, as one text per fault (empty when sound).
std::vector<std::string> scheduleFaults(int count, const Schedule& rounds) {
    std::vector<std::string> faults;
    const auto size = static_cast<std::size_t>(count);
    // In a round a player has one partner and two opponents. Eight players thus need 7 rounds to
    // partner the 7 others once and meet them twice; nine need 9 rounds, since each rests in one
    // of them.
    const std::size_t expectedRounds = count % 2 == 0 ? size - 1 : size;
    if (rounds.size() != expectedRounds) faults.push_back(std::to_string(rounds.size()) + " rounds");
    std::vector<std::vector<int>> partners(size, std::vector<int>(size, 0));
    std::vector<std::vector<int>> opponents(size, std::vector<int>(size, 0));
    std::vector<int> rests(size, 0);
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        const std::string where = "round " + std::to_string(round + 1);
        if (rounds[round].size() != size / 4) faults.push_back(where + " has " + std::to_string(rounds[round].size()));
        std::vector<int> seats(size, 0);
        for (const ModeMatch& match : rounds[round]) {
            if (match.size() != 2) {
                faults.push_back(where + " has a match without two sides");
                continue;
            }
            const std::vector<int> left = teamOf(match[0]);
            const std::vector<int> right = teamOf(match[1]);
            if (left.empty() || right.empty()) {
                faults.push_back(where + " has a side that is no team of two");
                continue;
            }
            for (const auto& team : {left, right}) {
                // Both orders are counted, so the loop at the end can read just the half with a <
                // b.
                ++partners[team[0]][team[1]];
                ++partners[team[1]][team[0]];
                for (const int player : team) ++seats[player];
            }
            for (const int a : left) {
                for (const int b : right) {
                    ++opponents[a][b];
                    ++opponents[b][a];
                }
            }
        }
        for (std::size_t player = 0; player < size; ++player) {
            if (seats[player] > 1) faults.push_back(where + " seats " + std::to_string(player) + " twice");
            if (seats[player] == 0) ++rests[player];
        }
    }
    for (std::size_t a = 0; a < size; ++a) {
        if (rests[a] != count % 2)
            faults.push_back(std::to_string(a) + " rests " + std::to_string(rests[a]) + " times");
        for (std::size_t b = a + 1; b < size; ++b) {
            const std::string pair = std::to_string(a) + " and " + std::to_string(b);
            if (partners[a][b] != 1) faults.push_back(pair + " partner " + std::to_string(partners[a][b]) + " times");
            if (opponents[a][b] != 2) faults.push_back(pair + " meet " + std::to_string(opponents[a][b]) + " times");
        }
    }
    return faults;
}

TEST(WhistTables, EveryTableYieldsAWhistSchedule) {
    for (const auto& [count, table] : WhistService::schedules()) {
        const std::vector<std::string> faults =
            scheduleFaults(count, WhistService::calculateWhist(numberedPlayers(count)));
        // The message is evaluated only when the check fails, and then faults has a first element.
        EXPECT_TRUE(faults.empty()) << count << " players: " << faults.size() << " faults, first: " << faults.front();
        const auto seated = static_cast<std::size_t>(count % 2 == 0 ? count : count - 1);
        const std::size_t rounds = static_cast<std::size_t>(count % 2 == 0 ? count - 1 : count);
        // A cyclical table holds one round, a direct one all of them: 8 places for eight players,
        // but 9 * 8 = 72 for nine.
        const std::size_t length = table.type == WhistScheduleType::Direct ? rounds * seated : seated;
        EXPECT_EQ(table.positions.size(), length) << count;
        EXPECT_EQ(table.type == WhistScheduleType::Direct, kDirectCounts.contains(count)) << count;
    }
}

TEST(WhistTables, TablesExistForTheCountsWhistCanBePlayedWith) {
    std::set<int> shipped;
    for (const auto& entry : WhistService::schedules()) shipped.insert(entry.first);
    // Comparing whole sets catches a missing table as well as an unexpected one.
    EXPECT_EQ(shipped, countsWithTable());
    for (const int count : kCountsWithoutTable) {
        EXPECT_THROW((void)WhistService::calculateWhist(numberedPlayers(count)), NoWhistScheduleError) << count;
    }
}

TEST(WhistTables, TheSmallTablesAreKeptAsTheyStand) {
    // A different order of places could still make a sound schedule, but it would change the
    // draws, so these tables are compared place by place.
    const std::vector<std::pair<int, std::vector<int>>> given{
        {4, {0, 1, 2, 3}},
        {5, {2, 3, 4, 1}},
        {8, {2, 3, 4, 6, 5, 1, 7, 0}},
        {9,
         {1, 2, 3, 6, 4, 8, 5, 7, 2, 0, 4, 7, 5, 6, 3, 8, 0, 1, 5, 8, 3, 7, 4, 6, 4, 5, 6, 0, 7, 2, 8, 1, 5, 3, 7, 1,
          8, 0, 6, 2, 3, 4, 8, 2, 6, 1, 7, 0, 7, 8, 0, 3, 1, 5, 2, 4, 8, 6, 1, 4, 2, 3, 0, 5, 6, 7, 2, 5, 0, 4, 1, 3}},
        {12, {2, 3, 1, 6, 8, 10, 4, 7, 5, 9, 11, 0}},
        {13, {3, 4, 2, 8, 5, 7, 10, 1, 9, 12, 6, 11}},
        {16, {12, 13, 3, 9, 4, 6, 14, 2, 7, 11, 5, 10, 1, 8, 15, 0}},
        {17, {14, 15, 2, 4, 5, 8, 7, 13, 12, 16, 1, 9, 6, 11, 3, 10}},
    };
    for (const auto& [count, positions] : given) {
        EXPECT_EQ(WhistService::schedules().at(count).positions, positions) << count;
    }
}

}  // namespace
}  // namespace qor

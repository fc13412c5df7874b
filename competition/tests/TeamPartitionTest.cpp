/*
 * Checks the splitting of players into teams of limited size and the counts per size behind it.
 * The table covers both size modes, including player numbers that give no teams, and the last test
 * pins the messages for bad limits.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "competition/helpers/PartitionTeams.h"
#include "competition/helpers/TeamSizeCounts.h"

namespace qor {
namespace {

using Teams = std::vector<std::vector<std::string>>;

std::vector<std::string> players(std::size_t count) {
    std::vector<std::string> names;
    // Names run on from "a", so they stay letters up to 26 players.
    for (std::size_t i = 0; i < count; ++i) names.push_back(std::string(1, static_cast<char>('a' + i)));
    return names;
}

struct PartitionCase {
    std::size_t players;
    int maxSize;
    int minSize;
    TeamSizeMode mode;
    Teams expected;
};

TEST(PartitionTeams, EvenNumbersOfTeamsDealtInTurn) {
    // Players are dealt one to each team in turn, skipping full teams: with sizes 3, 2, 1, 1 the
    // first four open the teams, "e" and "f" join the first two, and "g" the first. The number of
    // teams must be even, so eight players make four pairs, not 3, 3 and 2. An empty list means
    // that no split was found.
    const std::vector<PartitionCase> cases{
        // Seven players: one 3-against-2 and one 1-against-1 match.
        {7, 3, 2, TeamSizeMode::Maximize, {{"a", "e", "g"}, {"b", "f"}, {"c"}, {"d"}}},
        {5, 3, 2, TeamSizeMode::Minimize, {{"a", "c", "e"}, {"b", "d"}}},
        {6, 3, 2, TeamSizeMode::Maximize, {{"a", "c", "e"}, {"b", "d", "f"}}},
        {8, 3, 2, TeamSizeMode::Maximize, {{"a", "e"}, {"b", "f"}, {"c", "g"}, {"d", "h"}}},
        {9, 3, 2, TeamSizeMode::Minimize, {{"a", "e", "i"}, {"b", "f"}, {"c", "g"}, {"d", "h"}}},
        // No even number of teams of 2 or 3 holds seven players when small teams are preferred.
        {7, 3, 2, TeamSizeMode::Minimize, {}},
        {3, 3, 2, TeamSizeMode::Maximize, {}},
        {3, 3, 2, TeamSizeMode::Minimize, {}},
        {2, 3, 2, TeamSizeMode::Maximize, {}},
        {0, 3, 2, TeamSizeMode::Maximize, {}},
    };
    for (const PartitionCase& each : cases) {
        EXPECT_EQ(partitionTeams(players(each.players), each.maxSize, each.minSize, each.mode), each.expected)
            << each.players << " players, " << toString(each.mode);
    }
}

TEST(TeamSizeCounts, CountsPerSizeInWalkingOrder) {
    EXPECT_EQ(teamSizeCounts(5, 3, 2, TeamSizeMode::Minimize), (std::vector<int>{1, 1}));
    EXPECT_EQ(teamSizeCounts(6, 3, 2, TeamSizeMode::Maximize), (std::vector<int>{2, 0}));
    EXPECT_EQ(teamSizeCounts(8, 3, 2, TeamSizeMode::Maximize), (std::vector<int>{0, 4}));
    // Counts run from the largest size down: no team of 4, two of 3 and two of 2, which makes ten
    // players in four teams.
    EXPECT_EQ(teamSizeCounts(10, 4, 2, TeamSizeMode::Maximize), (std::vector<int>{0, 2, 2}));
    // No fitting split gives zeros for each size, not an empty list.
    EXPECT_EQ(teamSizeCounts(3, 3, 2, TeamSizeMode::Maximize), (std::vector<int>{0, 0}));
}

TEST(TeamSizeCounts, SizeLimitsAreChecked) {
    // Returns the error text, or "no error" when nothing is thrown, so a missing exception shows
    // up as a plain text mismatch.
    const auto message = [](int maxSize, int minSize) {
        try {
            (void)teamSizeCounts(6, maxSize, minSize, TeamSizeMode::Maximize);
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // The maximum must be strictly greater, so equal limits are refused as well.
    EXPECT_EQ(message(2, 2), "maxTeamSize must be greater than minTeamSize");
    EXPECT_EQ(message(1, 3), "maxTeamSize must be greater than minTeamSize");
    EXPECT_EQ(message(3, 0), "minTeamSize must be greater than 0");
    EXPECT_EQ(message(3, -1), "minTeamSize must be greater than 0");
}

}  // namespace
}  // namespace qor

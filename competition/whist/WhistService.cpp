/*
 * Builds a whole whist schedule from a stored table: calculateWhist looks up the table by player
 * count and hands it to the reader for its type. Both readers collect teams of two in one flat
 * list, round after round, and intoRounds cuts that list into matches and rounds, so the order of
 * the teams carries the pairing.
 */
#include "competition/whist/WhistService.h"

#include <algorithm>

#include "competition/whist/WhistErrors.h"

namespace qor {
namespace {

std::size_t roundCount(std::size_t playerCount) {
    // Even counts need one round less, so 8 players give 7 and 9 give 9; the test for 0 keeps the
    // subtraction from wrapping around.
    return playerCount % 2 == 0 && playerCount > 0 ? playerCount - 1 : playerCount;
}

void appendTeams(const std::vector<EntryId>& players, const std::vector<int>& table, std::vector<MatchSide>& teams) {
    // The bound skips a last place that has no partner, and at() throws for a place beyond the
    // players.
    for (std::size_t i = 0; i + 1 < table.size(); i += 2) {
        teams.emplace_back(std::vector<EntrySlot>{players.at(table[i]), players.at(table[i + 1])});
    }
}

// Team 1 against team 2, team 3 against team 4 ..., cut into equal rounds.
Schedule intoRounds(const std::vector<MatchSide>& teams, std::size_t rounds) {
    const std::size_t matchCount = teams.size() / 2;
    // Nine players have 36 teams, so 18 matches and 2 for each of 9 rounds. The test for 0 rounds
    // avoids a division by zero, and matches left over after equal rounds are dropped by the loop
    // bound.
    const std::size_t perRound = rounds == 0 ? 0 : matchCount / rounds;
    Schedule schedule(rounds);
    for (std::size_t match = 0; match < perRound * rounds; ++match) {
        schedule[match / perRound].push_back(ModeMatch{teams[2 * match], teams[2 * match + 1]});
    }
    return schedule;
}

}  // namespace

Schedule WhistService::calculateWhist(const std::vector<EntryId>& players) {
    const auto found = schedules().find(static_cast<int>(players.size()));
    if (found == schedules().end()) throw NoWhistScheduleError();
    switch (found->second.type) {
        case WhistScheduleType::Cyclical:
            return calculateCyclical(players, found->second.positions);
        case WhistScheduleType::Direct:
            return calculateDirect(players, found->second.positions);
    }
    throw UnsupportedWhistScheduleError(players.size());
}

Schedule WhistService::calculateCyclical(const std::vector<EntryId>& players, const std::vector<int>& table) {
    const std::size_t rounds = roundCount(players.size());
    std::vector<MatchSide> teams;
    teams.reserve(rounds * table.size() / 2);
    for (std::size_t step = 0; step < rounds; ++step) {
        appendTeams(roundRobin(players, step), table, teams);
    }
    return intoRounds(teams, rounds);
}

Schedule WhistService::calculateDirect(const std::vector<EntryId>& players, const std::vector<int>& table) {
    std::vector<MatchSide> teams;
    appendTeams(players, table, teams);
    return intoRounds(teams, roundCount(players.size()));
}

std::vector<EntryId> WhistService::roundRobin(const std::vector<EntryId>& players, std::size_t steps) {
    std::vector<EntryId> rotated = players;
    // Even counts keep the first player in place and turn the others.
    const auto first = rotated.begin() + (rotated.size() % 2 == 0 && !rotated.empty() ? 1 : 0);
    const auto turning = static_cast<std::size_t>(rotated.end() - first);
    // The remainder keeps the turn inside the range, 9 steps for 8 players being 2; with nobody to
    // turn it would divide by zero.
    if (turning > 0) std::rotate(first, first + static_cast<std::ptrdiff_t>(steps % turning), rotated.end());
    return rotated;
}

}  // namespace qor

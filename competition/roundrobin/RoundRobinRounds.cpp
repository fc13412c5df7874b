/*
 * Stores the number rotation as matches and byes: the pairs of a round come from
 * RoundRobinService, and whoever appears in none of them rests, so even a lone entry gets its bye.
 */
#include "competition/roundrobin/RoundRobinRounds.h"

#include <unordered_set>
#include <utility>

#include "competition/roundrobin/RoundRobinService.h"

namespace qor {

ModeRound RoundRobinRounds::calculateRound(const std::vector<EntryId>& entries, std::size_t round) {
    ModeRound matches;
    std::unordered_set<EntryId> playing;
    for (const auto& pair : RoundRobinService::roundRobinRound(entries, round)) {
        playing.insert(pair.first);
        playing.insert(pair.second);
        matches.push_back({pair.first, pair.second});
    }
    for (const EntryId& entry : entries) {
        if (!playing.contains(entry)) matches.push_back({entry});
    }
    return matches;
}

Schedule RoundRobinRounds::calculateFull(const std::vector<EntryId>& entries, std::size_t start) {
    const auto cycleLength = static_cast<std::size_t>(RoundRobinService::getNumberOfRoundRobinRounds(entries.size()));
    Schedule rounds;
    rounds.reserve(cycleLength);
    // The start may lie inside a cycle: four entries with start 2 give rounds 2, 3 and 4, the last
    // two already with sides swapped.
    for (std::size_t round = start; round < start + cycleLength; ++round)
        rounds.push_back(calculateRound(entries, round));
    return rounds;
}

}  // namespace qor

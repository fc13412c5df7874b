/*
 * Turns ranked tables into independent placement matches. Groups are first interleaved into one
 * table, the table is cut into pairs, and each pair becomes a round holding a single match, so no
 * result feeds another match.
 */
#include "competition/elimination/DirectPlayoffsSeeder.h"

#include <algorithm>

#include "engine/reader/Interleave.h"

namespace qor {

Schedule DirectPlayoffsSeeder::createMatchesFromSeed(const Seed& seed) {
    Schedule rounds;
    for (const ModeMatch& match : seed) rounds.push_back(ModeRound{match});
    return rounds;
}

Seed DirectPlayoffsSeeder::createMatchesFromTable(const std::vector<MatchSide>& ranked) {
    Seed seed;
    for (std::size_t index = 0; index < ranked.size(); index += 2) {
        // With 3 entries the second pair ends at 3, leaving a one-sided match.
        const std::size_t end = std::min(index + 2, ranked.size());
        seed.emplace_back(ranked.begin() + static_cast<std::ptrdiff_t>(index),
                          ranked.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return seed;
}

Seed DirectPlayoffsSeeder::createSeedFromGroups(const std::vector<std::vector<MatchSide>>& rankedGroups) {
    return createMatchesFromTable(interleave(rankedGroups));
}

}  // namespace qor

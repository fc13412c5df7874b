#pragma once

#include <vector>

#include "competition/modes/Schedule.h"

namespace qor {

// Direct playoffs: first against second, third against fourth ...; each match
// decides two places and is a round of its own.
class DirectPlayoffsSeeder {
public:
    DirectPlayoffsSeeder() = delete;

    // One round per seed match.
    static Schedule createMatchesFromSeed(const Seed& seed);

    // Pairs 1-2, 3-4 ... of a ranked table; a lone last entry gets a bye.
    static Seed createMatchesFromTable(const std::vector<MatchSide>& ranked);

    // The pairs of the groups' tables interleaved: all first places in group
    // order, then all second places ...
    static Seed createSeedFromGroups(const std::vector<std::vector<MatchSide>>& rankedGroups);
};

}  // namespace qor

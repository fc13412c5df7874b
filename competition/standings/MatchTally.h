#pragma once

#include <array>
#include <optional>
#include <vector>

#include "competition/standings/StandingsRules.h"
#include "engine/records/Match.h"

namespace qor::standings {

struct SideTally {
    int goals = 0;  // the side's set values summed over every set
    int setsWon = 0;
    int encountersWon = 0;
    int encountersLost = 0;
    int encountersDrawn = 0;
};

// What a result means for the two sides, left first.
struct MatchTally {
    std::array<SideTally, 2> sides{};
    std::optional<int> winner{};  // the side with more encounters won; none for a draw

    int goalDifference() const;
};

// A set counts with its scores, or, for a quick-entry encounter, as 1 for a
// side that did not score less (so 3:3 is 1:1); the larger value wins the set,
// more sets win the encounter. A score not entered counts as 0.
MatchTally tallyMatch(const std::vector<EncounterResult>& encounters, const StandingsRules& rules);

}  // namespace qor::standings

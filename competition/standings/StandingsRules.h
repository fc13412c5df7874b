#pragma once

#include <cstddef>
#include <vector>

#include "engine/records/StageOptions.h"

namespace qor::standings {

// The options a group's standings are computed with; options left out take
// the values a new stage has.
struct StandingsRules {
    double pointsForWin = 0;
    double pointsForDraw = 0;
    bool useCloseMatchRating = false;
    int closeMatchDifference = 0;
    double closeMatchPointsWin = 0;
    double closeMatchPointsLoose = 0;
    bool byeRating = false;
    int maxLostMatches = 0;
    bool eliminationThirdPlace = false;
    bool hasMatchConfiguration = false;
    std::vector<MatchConfiguration> matchConfigurations{};

    static StandingsRules of(const StageOptions& options);

    // The configuration of encounter k; an encounter beyond the list is read
    // as a plain one (no quick entry).
    const MatchConfiguration& configuration(std::size_t encounter) const;
};

}  // namespace qor::standings

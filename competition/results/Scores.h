#pragma once

#include <optional>
#include <vector>

#include "engine/records/Match.h"
#include "engine/records/StageOptions.h"

namespace qor {

// A typed score as a whole number: none while it is missing or negative.
inline std::optional<int> readScore(const std::optional<int>& score) {
    if (!score || *score < 0) return std::nullopt;
    return score;
}

// The encounter types a result is entered for; options without any play one default encounter.
std::vector<MatchConfiguration> matchConfigurationsOf(const StageOptions& options);

}  // namespace qor

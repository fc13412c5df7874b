#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/records/EnumTexts.h"

namespace qor {

// Whether team forming prefers large teams or small ones.
enum class TeamSizeMode { Maximize, Minimize };

template <>
struct EnumTexts<TeamSizeMode> {
    static constexpr std::array<std::pair<TeamSizeMode, std::string_view>, 2> items{{
        {TeamSizeMode::Maximize, "maximize"},
        {TeamSizeMode::Minimize, "minimize"},
    }};
};

// How many teams of each size, from maxSize down to minSize (maximize) or up
// (minimize), hold all `players` in an even number of teams. Large (or small)
// teams are given up one by one until that works; all counts are 0 when it
// cannot. Fails with std::invalid_argument unless 0 < minSize < maxSize.
std::vector<int> teamSizeCounts(int players, int maxSize, int minSize, TeamSizeMode mode);

}  // namespace qor

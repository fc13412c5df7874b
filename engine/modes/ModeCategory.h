/*
 * Sorts modes into three categories by the flags of their configuration and gives each category
 * its text.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/modes/ModeConfig.h"
#include "engine/records/EnumTexts.h"

namespace qor {

enum class ModeCategory { Qualifying, Elimination, Poules };

template <>
struct EnumTexts<ModeCategory> {
    static constexpr std::array<std::pair<ModeCategory, std::string_view>, 3> items{{
        {ModeCategory::Qualifying, "qualifying"},
        {ModeCategory::Elimination, "elimination"},
        {ModeCategory::Poules, "poules"},
    }};
};

// The order decides: with both flags set the result is Elimination, and with neither it is
// Qualifying.
inline ModeCategory categoryOf(const ModeConfig& config) {
    if (config.elimination) return ModeCategory::Elimination;
    if (config.pouleBracket) return ModeCategory::Poules;
    return ModeCategory::Qualifying;
}

}  // namespace qor

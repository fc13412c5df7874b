#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/records/Match.h"

namespace qor {

// [left, right] of a result: a single set's scores; for one encounter the
// sets each side won; for several the encounters each side won, a level
// encounter counting for both. Sets with a missing score count for nobody.
// None without encounters.
std::optional<std::array<int, 2>> matchPoints(const std::vector<EncounterResult>& encounters);

// The two numbers a result shows: the match points, except that a single
// set's unreadable score stays missing instead of counting as 0.
std::optional<std::array<std::optional<int>, 2>> shownMatchPoints(const std::vector<EncounterResult>& encounters);

}  // namespace qor

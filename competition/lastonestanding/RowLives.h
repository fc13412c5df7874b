#pragma once

#include <optional>

#include "engine/records/StandingsRow.h"

namespace qor {

// The lives a standings row shows; none when the row has no such figure.
std::optional<int> livesOf(const StandingsRow& row);

}  // namespace qor

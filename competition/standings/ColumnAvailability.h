#pragma once

#include <string_view>

#include "engine/records/StageOptions.h"

namespace qor {

// Whether a catalogue column makes sense for the mode and its options: lives
// only in last_one_standing, corrected points only in monster_dyp, goals not
// when every encounter is quick entry, sets only when an encounter has
// several, encounters only with a match configuration.
bool isColumnAvailable(std::string_view columnId, std::string_view mode, const StageOptions& options);

}  // namespace qor

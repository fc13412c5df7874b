#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/modes/ModeCategory.h"
#include "engine/modes/ModeConfig.h"

namespace qor {

// What each of the twelve modes is, by its id (their draws build on this in
// competition/modes/). An unknown id fails with UnknownModeError.
const ModeConfig& modeConfig(std::string_view modeId);
ModeCategory modeCategory(std::string_view modeId);

// False for no id or an empty one, else the mode's elimination flag.
bool isEliminationMode(const std::optional<std::string>& modeId);

}  // namespace qor

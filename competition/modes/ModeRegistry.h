#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "competition/modes/ModeCategory.h"
#include "competition/modes/ModeConfig.h"
#include "competition/modes/TournamentMode.h"

namespace qor {

// The twelve modes by their id. An unknown id fails with UnknownModeError.
std::unique_ptr<TournamentMode> createMode(std::string_view modeId);
const ModeConfig& modeConfig(std::string_view modeId);
ModeCategory modeCategory(std::string_view modeId);

// False for no id or an empty one, else the mode's elimination flag.
bool isEliminationMode(const std::optional<std::string>& modeId);

}  // namespace qor

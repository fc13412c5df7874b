#pragma once

#include <memory>
#include <string_view>

#include "competition/modes/TournamentMode.h"
#include "engine/modes/ModeConfigs.h"

namespace qor {

// The twelve modes' draws by their id; what each mode is comes from
// engine/modes/ModeConfigs.h. An unknown id fails with UnknownModeError.
std::unique_ptr<TournamentMode> createMode(std::string_view modeId);

}  // namespace qor

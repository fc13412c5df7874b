#pragma once

#include <string_view>

#include "competition/modes/ModeConfig.h"
#include "competition/modes/TournamentMode.h"

namespace qor {

// Round robin: every entry meets every other, a full cycle per draw.
class RoundRobinMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = "round_robin";
    static const ModeConfig& config();

    RoundRobinMode() : TournamentMode(kId, "round robin", config()) {}
};

}  // namespace qor

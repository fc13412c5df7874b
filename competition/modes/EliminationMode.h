#pragma once

#include <string_view>

#include "competition/modes/ModeConfig.h"
#include "competition/modes/TournamentMode.h"

namespace qor {

// Single elimination with an optional third-place match.
class EliminationMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = "elimination";
    static const ModeConfig& config();

    EliminationMode() : TournamentMode(kId, "elimination", config()) {}
};

}  // namespace qor

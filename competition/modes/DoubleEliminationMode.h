#pragma once

#include <string_view>

#include "competition/modes/ModeConfig.h"
#include "competition/modes/TournamentMode.h"

namespace qor {

// Double elimination: a winner and a loser bracket and a final between their winners.
class DoubleEliminationMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = "double_elimination";
    static const ModeConfig& config();

    DoubleEliminationMode() : TournamentMode(kId, "double elimination", config()) {}
};

}  // namespace qor

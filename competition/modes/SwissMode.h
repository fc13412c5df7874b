#pragma once

#include <string_view>

#include "competition/modes/ModeConfig.h"
#include "competition/modes/TournamentMode.h"

namespace qor {

// Swiss system: each round pairs entries of similar standing who have not met.
class SwissMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = "swiss";
    static const ModeConfig& config();

    SwissMode() : TournamentMode(kId, "swiss system", config()) {}
};

}  // namespace qor

#pragma once

#include <string_view>

#include "competition/modes/ModeConfig.h"
#include "competition/modes/TournamentMode.h"

namespace qor {

// Last one standing: every lost match costs a life; entries without lives leave the field.
class LastOneStandingMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = "last_one_standing";
    static const ModeConfig& config();

    LastOneStandingMode() : TournamentMode(kId, "last one standing", config()) {}
};

}  // namespace qor

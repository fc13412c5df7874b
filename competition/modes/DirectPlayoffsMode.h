#pragma once

#include <string_view>

#include "competition/modes/ModeConfig.h"
#include "competition/modes/TournamentMode.h"

namespace qor {

// Direct playoffs: pairs 1-2, 3-4 ..., each match decides two places.
class DirectPlayoffsMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = "direct_playoffs";
    static const ModeConfig& config();

    DirectPlayoffsMode() : TournamentMode(kId, "direct playoffs", config()) {}
};

}  // namespace qor

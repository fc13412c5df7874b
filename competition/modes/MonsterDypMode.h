#pragma once

#include <string_view>

#include "competition/modes/ModeConfig.h"
#include "competition/modes/TournamentMode.h"

namespace qor {

// Drawn partners: individual players form new teams every round.
class MonsterDypMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = "monster_dyp";
    static const ModeConfig& config();

    MonsterDypMode() : TournamentMode(kId, "monster dyp", config()) {}
};

}  // namespace qor

#pragma once

#include <string_view>
#include <vector>

#include "competition/modes/ModeConfig.h"
#include "competition/modes/TournamentMode.h"

namespace qor {

// Poules of 3 or 4 entries played as a small bracket with a barrage.
class PoulesMode final : public TournamentMode {
public:
    static constexpr std::string_view kId = "poules";
    static const ModeConfig& config();

    PoulesMode() : TournamentMode(kId, "poules", config()) {}

    bool isCheckInValid(EntryType entryType, const std::vector<EntryId>& entryIds) const override;
};

}  // namespace qor

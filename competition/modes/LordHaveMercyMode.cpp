#include "competition/modes/LordHaveMercyMode.h"

namespace qor {

const ModeConfig& LordHaveMercyMode::config() {
    static const ModeConfig kConfig{
        .supportedEntryTypes = standardEntryTypes(),
        .fixedRoundLength = true,
        .elimination = true,
        .extraThirdPlaceMatch = true,
        .seedOnGroupStart = true,
        .autoManagedRounds = true,
        .transientTeams = true,
    };
    return kConfig;
}

}  // namespace qor

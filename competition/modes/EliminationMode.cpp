#include "competition/modes/EliminationMode.h"

namespace qor {

const ModeConfig& EliminationMode::config() {
    static const ModeConfig kConfig{
        .supportedEntryTypes = standardEntryTypes(),
        .fixedRoundLength = true,
        .elimination = true,
        .extraThirdPlaceMatch = true,
        .seedOnGroupStart = true,
        .autoManagedRounds = true,
    };
    return kConfig;
}

}  // namespace qor

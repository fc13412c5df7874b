#include "competition/modes/SwissMode.h"

namespace qor {

const ModeConfig& SwissMode::config() {
    static const ModeConfig kConfig{
        .supportedEntryTypes = standardEntryTypes(),
        .drawAllowed = true,
        .removeLastRoundAllowed = true,
        .supportsByeRating = true,
        .supportsRandomizeEntries = true,
        .reverseRoundOrder = true,
        .supportsLateCheckIn = true,
        .supportsPreDraw = true,
        .userDefinedPreDraw = true,
        .supportsPairingStyle = true,
    };
    return kConfig;
}

}  // namespace qor

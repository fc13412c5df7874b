#include "competition/modes/RoundsMode.h"

namespace qor {

const ModeConfig& RoundsMode::config() {
    static const ModeConfig kConfig{
        .supportedEntryTypes = standardEntryTypes(),
        .drawAllowed = true,
        .removeLastRoundAllowed = true,
        .groupsSupported = true,
        .supportsByeRating = true,
        .supportsRandomizeEntries = true,
        .requiresSeedingOrder = true,
        .reverseRoundOrder = true,
    };
    return kConfig;
}

}  // namespace qor

#include "competition/modes/DoubleEliminationMode.h"

namespace qor {

const ModeConfig& DoubleEliminationMode::config() {
    static const ModeConfig kConfig{
        .supportedEntryTypes = standardEntryTypes(),
        .fixedRoundLength = true,
        .elimination = true,
        .seedOnGroupStart = true,
        .autoManagedRounds = true,
    };
    return kConfig;
}

}  // namespace qor

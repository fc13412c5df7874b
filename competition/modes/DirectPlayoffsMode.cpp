#include "competition/modes/DirectPlayoffsMode.h"

namespace qor {

const ModeConfig& DirectPlayoffsMode::config() {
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

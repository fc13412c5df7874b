#include "competition/modes/MonsterDypMode.h"

namespace qor {

const ModeConfig& MonsterDypMode::config() {
    static const ModeConfig kConfig{
        .supportedEntryTypes = {EntryType::MonsterDyp},
        .drawAllowed = true,
        .removeLastRoundAllowed = true,
        .supportsRandomizeEntries = true,
        .reverseRoundOrder = true,
        .supportsLateCheckIn = true,
        .supportsPreDraw = true,
        .userDefinedPreDraw = true,
        .supportsDynamicEntryCount = true,
    };
    return kConfig;
}

}  // namespace qor

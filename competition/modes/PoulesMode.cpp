#include "competition/modes/PoulesMode.h"

#include <cstdint>

#include "competition/poules/PouleCount.h"

namespace qor {

const ModeConfig& PoulesMode::config() {
    static const ModeConfig kConfig{
        .supportedEntryTypes = standardEntryTypes(),
        .fixedRoundLength = true,
        .groupsSupported = true,
        .seedOnGroupStart = true,
        .autoManagedRounds = true,
        .requiresSeedingOrder = true,
        .pouleBracket = true,
    };
    return kConfig;
}

bool PoulesMode::isCheckInValid(EntryType, const std::vector<EntryId>& entryIds) const {
    return isValidPouleCount(static_cast<std::int64_t>(entryIds.size()));
}

}  // namespace qor

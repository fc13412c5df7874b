#include "competition/modes/LastOneStandingMode.h"

namespace qor {

namespace {

std::vector<EntryType> withDrawnPartners(std::vector<EntryType> types) {
    types.push_back(EntryType::MonsterDyp);
    return types;
}

}  // namespace

const ModeConfig& LastOneStandingMode::config() {
    static const ModeConfig kConfig{
        .supportedEntryTypes = withDrawnPartners(standardEntryTypes()),
        .removeLastRoundAllowed = true,
        .autoManagedRounds = true,
        .supportsRandomizeEntries = true,
        .reverseRoundOrder = true,
        .supportsLateCheckIn = true,
        .supportsPreDraw = true,
    };
    return kConfig;
}

}  // namespace qor

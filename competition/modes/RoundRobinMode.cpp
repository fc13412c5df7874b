#include "competition/modes/RoundRobinMode.h"

namespace qor {

const ModeConfig& RoundRobinMode::config() {
    static const ModeConfig kConfig{
        .supportedEntryTypes = standardEntryTypes(),
        .drawAllowed = true,
        .groupsSupported = true,
    };
    return kConfig;
}

}  // namespace qor

/*
 * Maps the optional style text to the enum; unset or unknown text gives Monrad.
 */
#include "competition/swiss/SwissStyle.h"

namespace qor::swiss {

SwissStyle resolveStyle(const StageOptions& options) {
    return options.pairingStyle == std::optional<std::string>("dutch") ? SwissStyle::Dutch : SwissStyle::Monrad;
}

}  // namespace qor::swiss

/*
 * Picks the stage's own encounter configurations when set, even an empty list, and the defaults
 * otherwise.
 */
#include "competition/results/Scores.h"

namespace qor {

std::vector<MatchConfiguration> matchConfigurationsOf(const StageOptions& options) {
    if (options.matchConfigurations) return *options.matchConfigurations;
    return *StageOptions::defaults().matchConfigurations;
}

}  // namespace qor

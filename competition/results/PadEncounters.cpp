#include "competition/results/PadEncounters.h"

#include <algorithm>

#include "competition/results/Scores.h"

namespace qor {

std::vector<EncounterResult> padEncounters(std::vector<EncounterResult> encounters, const StageOptions& options) {
    const std::vector<MatchConfiguration> configurations = matchConfigurationsOf(options);
    // A match not played yet has no encounters: each configuration still needs its inputs.
    if (encounters.size() < configurations.size()) encounters.resize(configurations.size());
    for (std::size_t k = 0; k < encounters.size() && k < configurations.size(); ++k) {
        const auto numSets = static_cast<std::size_t>(std::max(configurations[k].numSets, 0));
        if (encounters[k].size() < numSets) encounters[k].resize(numSets);
    }
    return encounters;
}

}  // namespace qor

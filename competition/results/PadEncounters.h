#pragma once

#include <vector>

#include "engine/records/Match.h"
#include "engine/records/StageOptions.h"

namespace qor {

// One encounter per match configuration at least, each filled up with empty
// sets to its configuration's numSets, so that each set has its input;
// encounters without a configuration stay as they are.
std::vector<EncounterResult> padEncounters(std::vector<EncounterResult> encounters, const StageOptions& options);

}  // namespace qor

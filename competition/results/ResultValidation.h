#pragma once

#include <vector>

#include "engine/records/Match.h"
#include "engine/records/StageOptions.h"

namespace qor {

// Whether a result may mark its match played: one encounter per match
// configuration, every score a whole number of at least 0, and each encounter
// decided. Level sets are refused when strict (the mode knows no draws) or
// when the configuration has no draw; with a draw and not strict an encounter
// needs exactly numSets sets, otherwise exactly one side must have won numSets.
bool isValidResult(const std::vector<EncounterResult>& encounters, bool strict, const StageOptions& options);

}  // namespace qor

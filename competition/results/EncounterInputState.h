#pragma once

#include "engine/records/Match.h"
#include "engine/records/StageOptions.h"

namespace qor {

// What the typed sets of one encounter still need.
enum class EncounterInput { Complete = 0, MoreSetsNeeded = 1, TooManySets = -1 };

// With draws by the number of sets alone; otherwise a set goes to the left
// side when its left score is larger, else to the right, and the encounter is
// complete once a side has won numSets sets. Missing or negative scores read as 0.
EncounterInput encounterInputState(const EncounterResult& sets, const MatchConfiguration& configuration);

}  // namespace qor

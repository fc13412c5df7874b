#pragma once

#include <cstddef>

#include "engine/records/Match.h"

namespace qor {

// The same number of sets with the same scores.
bool sameEncounter(const EncounterResult& a, const EncounterResult& b);

// Both sides agree on encounter k: each side (its entry, or the players of a
// drawn team) has a member among the confirmations of encounter k.
bool isEncounterConfirmed(const Match& match, std::size_t k);

}  // namespace qor

#pragma once

#include <vector>

#include "competition/modes/Schedule.h"

namespace qor {

// The entries a seed places, each once in seed order: an entry side itself,
// a drawn team's players one by one.
std::vector<EntryId> seedEntryIds(const Seed& seed);

}  // namespace qor

#pragma once

#include <vector>

#include "competition/modes/Schedule.h"

namespace qor::swiss {

// Entries that join after the start play in the first round: they take the
// places of its byes first, then play one another, a lone last one resting.
Schedule placeLateEntries(const Schedule& rounds, const std::vector<EntryId>& newEntryIds);

}  // namespace qor::swiss

#pragma once

#include <vector>

#include "competition/modes/Schedule.h"
#include "engine/ids/IdKinds.h"

namespace qor {

// The distinct entries named by the matches of a schedule, in the order met;
// a drawn team counts as its entryKey, or with flattenTeams as its players
// one by one. Empty sides and places are left out.
std::vector<EntryId> seedEntryIds(const Schedule& schedule, bool flattenTeams);

}  // namespace qor

#pragma once

#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/records/Entry.h"

namespace qor {

// The entry's id and, for a team, the ids of its members (empty places skipped).
std::vector<EntryId> entryAndMemberIds(const Entry& entry);

}  // namespace qor

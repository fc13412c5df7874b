#pragma once

#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/records/Entry.h"

namespace qor::reader {

// The players an entry puts on a list of players: a team its filled member
// places, a player or named entry itself, the placeholder partner nobody.
std::vector<EntryId> listedPlayerIds(const Entry& entry);

}  // namespace qor::reader

#pragma once

#include <vector>

#include "competition/modes/Schedule.h"
#include "engine/ids/IdKinds.h"
#include "engine/records/Entry.h"

namespace qor {

struct SeedResult {
    Seed seed{};
    // Team entries to create before the seed is stored: `_id` the players' entryKey.
    std::vector<Entry> newEntries{};
    // Entries of the source rows that found no place in the seed (a lone
    // last entry of normal pairing, players beyond the last whole team).
    std::vector<EntryId> leftOut{};
};

}  // namespace qor

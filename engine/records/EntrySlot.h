#pragma once

#include <optional>
#include <vector>

#include "engine/ids/IdKinds.h"

namespace qor {

// A place for an entry that may be empty: a team's member place or a member
// of a drawn team. Empty is null in JSON (or, in older data, an empty text);
// both are kept as they were read.
using EntrySlot = std::optional<EntryId>;

inline bool isFilled(const EntrySlot& slot) {
    return slot.has_value() && !slot->empty();
}

inline std::vector<EntryId> filledIds(const std::vector<EntrySlot>& slots) {
    std::vector<EntryId> ids;
    for (const EntrySlot& slot : slots) {
        if (isFilled(slot)) ids.push_back(*slot);
    }
    return ids;
}

}  // namespace qor

/*
 * Lists an entry's own id first, then a team's filled places in stored order, without removing
 * duplicates or the placeholder partner's id.
 */
#include "engine/records/EntryAndMemberIds.h"

namespace qor {

std::vector<EntryId> entryAndMemberIds(const Entry& entry) {
    std::vector<EntryId> ids{entry.id};
    if (entry.kind == EntryKind::Team) {
        const std::vector<EntryId> members = filledIds(entry.players.value_or(std::vector<EntrySlot>{}));
        ids.insert(ids.end(), members.begin(), members.end());
    }
    return ids;
}

}  // namespace qor

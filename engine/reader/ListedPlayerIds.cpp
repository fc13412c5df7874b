/*
 * Maps an entry to player ids by its kind, reading a team without a players list as having no
 * members.
 */
#include "engine/reader/ListedPlayerIds.h"

#include "engine/records/UnreachableCaseError.h"

namespace qor::reader {

std::vector<EntryId> listedPlayerIds(const Entry& entry) {
    switch (entry.kind) {
        case EntryKind::Team:
            return filledIds(entry.players.value_or(std::vector<EntrySlot>{}));
        case EntryKind::Player:
        case EntryKind::PlayerName:
        case EntryKind::TeamName:
            return {entry.id};
        case EntryKind::NoPartner:
            return {};
    }
    // A kind without a case ends here, its number in the error.
    throw UnreachableCaseError(Json(static_cast<int>(entry.kind)));
}

}  // namespace qor::reader

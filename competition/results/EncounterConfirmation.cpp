/*
 * Decides whether both sides have agreed on an encounter by looking for a member of each side
 * among its confirmations. One confirming player is enough for a drawn team.
 */
#include "competition/results/EncounterConfirmation.h"

#include <algorithm>
#include <vector>

namespace qor {
namespace {

std::vector<EntryId> membersOf(const MatchSide& side) {
    if (const auto* id = std::get_if<EntryId>(&side)) return {*id};
    if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) return filledIds(*players);
    return {};
}

}  // namespace

bool sameEncounter(const EncounterResult& a, const EncounterResult& b) {
    return a == b;
}

bool isEncounterConfirmed(const Match& match, std::size_t k) {
    // The check for no entries matters because all_of is true on an empty range.
    if (k >= match.confirmations.size() || match.entries.empty()) return false;
    const std::vector<EntryId>& confirmed = match.confirmations[k];
    return std::all_of(match.entries.begin(), match.entries.end(), [&confirmed](const MatchSide& side) {
        // A side without members finds no match, so an encounter with an unfilled side stays
        // unconfirmed.
        const std::vector<EntryId> members = membersOf(side);
        return std::any_of(members.begin(), members.end(), [&confirmed](const EntryId& member) {
            return std::find(confirmed.begin(), confirmed.end(), member) != confirmed.end();
        });
    });
}

}  // namespace qor

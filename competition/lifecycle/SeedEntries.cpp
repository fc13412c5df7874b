/*
 * Flattens a seed into a list of entry ids without duplicates, keeping the order of first
 * appearance. Empty ids are passed over, and the search through the list for each id keeps that
 * order without a second container.
 */
#include "competition/lifecycle/SeedEntries.h"

#include <algorithm>
#include <variant>

namespace qor {

std::vector<EntryId> seedEntryIds(const Seed& seed) {
    std::vector<EntryId> entryIds;
    const auto add = [&entryIds](const EntryId& id) {
        if (!id.str().empty() && std::find(entryIds.begin(), entryIds.end(), id) == entryIds.end())
            entryIds.push_back(id);
    };
    for (const ModeMatch& match : seed) {
        for (const MatchSide& side : match) {
            if (const auto* id = std::get_if<EntryId>(&side)) add(*id);
            if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) {
                for (const EntryId& player : filledIds(*players)) add(player);
            }
        }
    }
    return entryIds;
}

}  // namespace qor

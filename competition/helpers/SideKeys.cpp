/*
 * Gives match sides a text identity that does not depend on the order of a team's players, and
 * picks a single id to stand for a side.
 */
#include "competition/helpers/SideKeys.h"

#include <algorithm>
#include <vector>

namespace qor {
namespace {

constexpr const char* kEmptyPlace = "<null>";

std::string teamKey(const std::vector<EntrySlot>& players) {
    std::vector<std::string> ids;
    for (const EntrySlot& player : players) ids.push_back(isFilled(player) ? player->str() : kEmptyPlace);
    // Without sorting, {b, a} and {a, b} would be different teams; both give "a_b". A team with no
    // places at all gives an empty key, not the empty-place mark.
    std::sort(ids.begin(), ids.end());
    std::string key;
    for (const std::string& id : ids) {
        if (!key.empty()) key += "_";
        key += id;
    }
    return key;
}

}  // namespace

std::string entryKey(const MatchSide& side) {
    if (const auto* id = std::get_if<EntryId>(&side)) return id->str();
    if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) return teamKey(*players);
    return kEmptyPlace;
}

std::optional<EntryId> firstEntryId(const MatchSide& side) {
    if (const auto* id = std::get_if<EntryId>(&side)) return *id;
    if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) {
        // Only the first place is looked at: a team with an empty first place gives none even when
        // its second is filled.
        if (!players->empty() && isFilled(players->front())) return *players->front();
    }
    return std::nullopt;
}

}  // namespace qor

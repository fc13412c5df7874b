/*
 * Translates a match side into the keys under which its statistics are collected.
 */
#include "competition/standings/StatsKeys.h"

#include "competition/helpers/SideKeys.h"

namespace qor::standings {

bool isDrawnTeam(const MatchSide& side) {
    return std::holds_alternative<std::vector<EntrySlot>>(side);
}

// A side holding neither an entry id nor a list of slots gives no keys.
std::vector<std::string> memberKeys(const MatchSide& side) {
    if (const auto* id = std::get_if<EntryId>(&side)) return {id->str()};
    std::vector<std::string> keys;
    if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) {
        for (const EntryId& player : filledIds(*players)) keys.push_back(player.str());
    }
    return keys;
}

std::vector<std::string> statsKeys(const MatchSide& side) {
    if (!isDrawnTeam(side)) return memberKeys(side);
    std::vector<std::string> keys = memberKeys(side);
    // The team's key follows its players: a drawn team of p1 and p2 gives p1, p2 and then the team
    // key.
    keys.push_back(entryKey(side));
    return keys;
}

}  // namespace qor::standings

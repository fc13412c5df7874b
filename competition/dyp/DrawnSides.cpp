/*
 * Translates between a schedule's match sides and plain lists of player ids. The other functions
 * build on sidePlayers, so what counts as a player is settled there alone.
 */
#include "competition/dyp/DrawnSides.h"

#include <variant>

#include "engine/records/EntrySlot.h"

namespace qor {

std::vector<EntryId> sidePlayers(const MatchSide& side) {
    if (const auto* id = std::get_if<EntryId>(&side)) {
        // An empty id stands for nobody and must not count as a player.
        if (id->empty()) return {};
        return {*id};
    }
    if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) return filledIds(*players);
    return {};
}

std::vector<EntryId> matchPlayers(const ModeMatch& match) {
    std::vector<EntryId> players;
    for (const MatchSide& side : match) {
        for (EntryId& player : sidePlayers(side)) players.push_back(std::move(player));
    }
    return players;
}

bool isTwoSidedMatch(const ModeMatch& match) {
    // A match with one side, or with an empty second side, is a rest and gives false.
    return match.size() == 2 && !sidePlayers(match[0]).empty() && !sidePlayers(match[1]).empty();
}

MatchSide drawnSide(const std::vector<EntryId>& players) {
    return MatchSide{std::vector<EntrySlot>(players.begin(), players.end())};
}

}  // namespace qor

/*
 * Turns groups of entries into the sides of matches, either one by one or as teams, and can
 * resolve a side back to its entries. formTeams collects new team entries and left-out entries
 * across all groups in one SeedSides. memberIdsOf needs those new entries, since a formed team's
 * side carries only the team's id.
 */
#include "competition/seeding/SeedSides.h"

#include <algorithm>

#include "competition/helpers/ApplyPairingStyle.h"
#include "competition/helpers/IdSets.h"
#include "competition/helpers/SideKeys.h"

namespace qor {
namespace {

// The id comes from the players alone, so the same list of players gives the same id again;
// formTeams relies on this to spot duplicates.
Entry teamOf(const std::vector<EntrySlot>& players) {
    Entry team;
    team.id = EntryId(entryKey(players));
    team.kind = EntryKind::Team;
    team.players = players;
    return team;
}

// The pointer leads into the given vector and holds only until that vector changes.
const Entry* findEntry(const std::vector<Entry>& entries, const EntryId& id) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&id](const Entry& entry) { return entry.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

SeedSides entriesAsSides(const std::vector<std::vector<EntryId>>& groups) {
    SeedSides sides;
    for (const auto& group : groups) sides.groups.emplace_back(group.begin(), group.end());
    return sides;
}

SeedSides formTeams(const std::vector<std::vector<EntryId>>& groups, PairingStyle style, std::size_t teamSize,
                    bool transientTeams, RandomSource& random) {
    SeedSides sides;
    for (const auto& group : groups) {
        const std::vector<std::vector<EntryId>> teams = applyPairingStyle(group, style, teamSize, false, random);
        // Added before any team is formed, so a group too small for a team still keeps its place
        // as an empty list.
        std::vector<MatchSide>& groupSides = sides.groups.emplace_back();
        std::vector<EntryId> placed;
        for (const auto& team : teams) {
            placed.insert(placed.end(), team.begin(), team.end());
            const std::vector<EntrySlot> players(team.begin(), team.end());
            if (transientTeams || team.size() <= 1) {
                groupSides.emplace_back(players);
                continue;
            }
            const Entry entry = teamOf(players);
            groupSides.emplace_back(entry.id);
            if (findEntry(sides.newEntries, entry.id) == nullptr) sides.newEntries.push_back(entry);
        }
        // Counted per group, as players are not combined across groups: two groups of five in
        // teams of two leave one entry each.
        const std::vector<EntryId> rest = difference(group, placed);
        sides.leftOut.insert(sides.leftOut.end(), rest.begin(), rest.end());
    }
    return sides;
}

std::vector<EntryId> memberIdsOf(const MatchSide& side, const std::vector<Entry>& newEntries) {
    if (const auto* id = std::get_if<EntryId>(&side)) {
        const Entry* team = findEntry(newEntries, *id);
        // An id that matches no new team stands for itself. The players are read unchecked, so
        // each new entry must have them set, as teamOf does.
        return team != nullptr ? filledIds(*team->players) : std::vector<EntryId>{*id};
    }
    if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) return filledIds(*players);
    return {};
}

}  // namespace qor

#pragma once

#include <cstddef>
#include <vector>

#include "competition/helpers/PairingStyle.h"
#include "competition/modes/Schedule.h"
#include "engine/ids/IdKinds.h"
#include "engine/ids/RandomSource.h"
#include "engine/records/Entry.h"

namespace qor {

// The seeded groups as the sides of the coming matches.
struct SeedSides {
    std::vector<std::vector<MatchSide>> groups{};
    std::vector<Entry> newEntries{};  // the teams formed, to be created
    std::vector<EntryId> leftOut{};   // entries beyond the last whole team
};

// Every entry a side of its own.
SeedSides entriesAsSides(const std::vector<std::vector<EntryId>>& groups);

// Each group's entries cut into teams of teamSize by the style, without a
// rest. For transient teams, and for a team of one, the side is the list of
// its players; any other team becomes a new team entry named by the players'
// entryKey, and the side is its id.
SeedSides formTeams(const std::vector<std::vector<EntryId>>& groups, PairingStyle style, std::size_t teamSize,
                    bool transientTeams, RandomSource& random);

// The entries a side stands for: a formed team's players, otherwise the entry or the drawn players.
std::vector<EntryId> memberIdsOf(const MatchSide& side, const std::vector<Entry>& newEntries);

}  // namespace qor

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "competition/modes/Schedule.h"

namespace qor {

// The first round of a bracket from a ranked table, or from several ranked
// groups whose entries are kept apart as long as possible.
class EliminationSeeder {
public:
    EliminationSeeder() = delete;

    // Standard seeding into a bracket of `size` places (default: the next
    // power of two); a place left empty gives its opponent a bye. Two entries
    // or fewer make one match.
    static Seed createFromTable(const std::vector<MatchSide>& ranked, std::optional<int> size = std::nullopt);

    // The ranked list padded with empty places to `size`, in seeding order.
    static std::vector<MatchSide> createDefaultEliminationSeedBase(const std::vector<MatchSide>& ranked, int size);

    static Seed createFromGroups(const std::vector<std::vector<MatchSide>>& rankedGroups);

    // All entries as one ranked list, rank by rank (all first places, then
    // all second places ...), each seed number going to the group that
    // clashes least with its own entries already in the bracket.
    static std::vector<MatchSide> createSeparationOrder(const std::vector<std::vector<MatchSide>>& rankedGroups);

    // For blocks of 2, 4, 8 ... slots below the bracket size: how many slots of
    // the block around `slot` hold an entry of `group` (slotGroups: the group
    // holding each slot).
    static std::vector<int> conflictCost(const std::vector<std::optional<std::size_t>>& slotGroups, int slot,
                                         std::size_t group);
    // Lexicographic: negative when a costs less than b, 0 when equal.
    static int compareCost(const std::vector<int>& a, const std::vector<int>& b);

    // For each seed number (0-based) of a bracket of `size`, its slot.
    static std::vector<int> createSlotOfSeed(int size);
    // For each slot of a bracket of `size`, its seed number (0-based).
    static std::vector<int> createSlotLayout(int size);
};

}  // namespace qor

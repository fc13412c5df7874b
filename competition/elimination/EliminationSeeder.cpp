/*
 * Turns ranked tables into the first round of an elimination bracket. A single table is padded
 * with empty places to the bracket size, put into seeding order and cut into pairs, where an empty
 * place gives the opponent a bye. Several groups are first merged into one ranking that keeps
 * members of the same group apart for as long as possible, and then take the same path. Both steps
 * use the same seeding order, so the slots assumed while merging are the ones the entries finally
 * get.
 */
#include "competition/elimination/EliminationSeeder.h"

#include <algorithm>
#include <numeric>
#include <variant>

#include "competition/elimination/BracketSizes.h"
#include "competition/elimination/SeedingOrder.h"

namespace qor {
namespace {

bool isEmptyPlace(const MatchSide& side) {
    return std::holds_alternative<std::monostate>(side);
}

// A pair with an empty place is a bye for the other.
ModeMatch pairOf(const MatchSide& first, const MatchSide& second) {
    ModeMatch match;
    if (!isEmptyPlace(first)) match.push_back(first);
    if (!isEmptyPlace(second)) match.push_back(second);
    return match;
}

// Competes for seed numbers at one rank: a group and the seed number it got last.
struct Candidate {
    std::size_t group;
    int lastSeed;
};

}  // namespace

Seed EliminationSeeder::createFromTable(const std::vector<MatchSide>& ranked, std::optional<int> size) {
    if (ranked.empty()) return {};
    // One or two entries form a single match whatever size was asked for; a lone entry gets a bye.
    if (ranked.size() <= 2) return {ModeMatch(ranked.begin(), ranked.end())};
    // Five entries without a given size get 8 places, three of them empty.
    const int places = size.value_or(nextPowerOfTwo(static_cast<int>(ranked.size())));
    const std::vector<MatchSide> ordered = createDefaultEliminationSeedBase(ranked, places);
    Seed seed;
    for (std::size_t index = 0; index + 1 < ordered.size(); index += 2)
        seed.push_back(pairOf(ordered[index], ordered[index + 1]));
    return seed;
}

std::vector<MatchSide> EliminationSeeder::createDefaultEliminationSeedBase(const std::vector<MatchSide>& ranked,
                                                                           int size) {
    std::vector<MatchSide> places = ranked;
    // Only ever pads: a size below the number of entries drops nobody.
    if (size > 0 && places.size() < static_cast<std::size_t>(size)) places.resize(static_cast<std::size_t>(size));
    return seedingOrder(std::move(places));
}

Seed EliminationSeeder::createFromGroups(const std::vector<std::vector<MatchSide>>& rankedGroups) {
    // No size is passed on, so from three entries up the bracket size is derived from the same
    // total as in the separation.
    return createFromTable(createSeparationOrder(rankedGroups));
}

// Greedy: seed numbers are handed out in ascending order, rank by rank, so every first place is
// seeded before any second place. Each number goes to the remaining group with the least conflict
// around that number's slot.
std::vector<MatchSide> EliminationSeeder::createSeparationOrder(
    const std::vector<std::vector<MatchSide>>& rankedGroups) {
    std::size_t total = 0;
    std::size_t deepest = 0;
    for (const auto& group : rankedGroups) {
        total += group.size();
        deepest = std::max(deepest, group.size());
    }
    // The size is at least the number of entries, so seedNumber always stays within slotOfSeed.
    const int bracketSize = nextPowerOfTwo(std::max(2, static_cast<int>(total)));
    const std::vector<int> slotOfSeed = createSlotOfSeed(bracketSize);
    std::vector<std::optional<std::size_t>> slotGroups(static_cast<std::size_t>(bracketSize));
    std::vector<int> lastSeed(rankedGroups.size(), -1);
    std::vector<MatchSide> order;
    int seedNumber = 0;
    for (std::size_t rank = 0; rank < deepest; ++rank) {
        std::vector<Candidate> candidates;
        for (std::size_t group = 0; group < rankedGroups.size(); ++group) {
            // A group appears once per rank, so this copy of its last seed number stays valid
            // until the rank is done.
            if (rank < rankedGroups[group].size()) candidates.push_back({group, lastSeed[group]});
        }
        while (!candidates.empty()) {
            const int slot = slotOfSeed[static_cast<std::size_t>(seedNumber)];
            auto best = candidates.begin();
            // At the first rank no remaining group holds a slot and all last seeds are -1, so
            // groups are seeded in their given order.
            std::vector<int> bestCost = conflictCost(slotGroups, slot, best->group);
            for (auto candidate = candidates.begin() + 1; candidate != candidates.end(); ++candidate) {
                std::vector<int> cost = conflictCost(slotGroups, slot, candidate->group);
                const int comparison = compareCost(cost, bestCost);
                // Equal cost: the group seeded most recently takes the better number now.
                if (comparison < 0 || (comparison == 0 && candidate->lastSeed > best->lastSeed)) {
                    best = candidate;
                    bestCost = std::move(cost);
                }
            }
            order.push_back(rankedGroups[best->group][rank]);
            slotGroups[static_cast<std::size_t>(slot)] = best->group;
            lastSeed[best->group] = seedNumber;
            ++seedNumber;
            // Must come last, since erasing invalidates best.
            candidates.erase(best);
        }
    }
    return order;
}

std::vector<int> EliminationSeeder::conflictCost(const std::vector<std::optional<std::size_t>>& slotGroups, int slot,
                                                 std::size_t group) {
    const auto slots = static_cast<int>(slotGroups.size());
    std::vector<int> cost;
    // Counts the group's entries in ever larger blocks around the slot: of 8 slots, slot 5 looks
    // at 4 to 5, then 4 to 7. The whole bracket is left out, as its count would be the same for
    // every slot.
    for (int block = 2; block < slots; block *= 2) {
        const int start = slot / block * block;
        const int end = std::min(start + block, slots);
        cost.push_back(static_cast<int>(
            std::count(slotGroups.begin() + start, slotGroups.begin() + end, std::optional<std::size_t>(group))));
    }
    return cost;
}

int EliminationSeeder::compareCost(const std::vector<int>& a, const std::vector<int>& b) {
    // The smallest block decides first, so avoiding an early meeting outweighs later ones: 0, 2
    // beats 1, 1.
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end())) return -1;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end())) return 1;
    return 0;
}

std::vector<int> EliminationSeeder::createSlotOfSeed(int size) {
    const std::vector<int> layout = createSlotLayout(size);
    std::vector<int> slotOfSeed(layout.size());
    // Inverts the layout, which must hold each seed number once: 0, 3, 1, 2 would become 0, 2, 3,
    // 1.
    for (std::size_t slot = 0; slot < layout.size(); ++slot)
        slotOfSeed[static_cast<std::size_t>(layout[slot])] = static_cast<int>(slot);
    return slotOfSeed;
}

std::vector<int> EliminationSeeder::createSlotLayout(int size) {
    // A negative size yields an empty layout.
    std::vector<int> seedNumbers(static_cast<std::size_t>(std::max(size, 0)));
    std::iota(seedNumbers.begin(), seedNumbers.end(), 0);
    return seedingOrder(std::move(seedNumbers));
}

}  // namespace qor

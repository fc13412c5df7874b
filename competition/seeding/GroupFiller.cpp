/*
 * Fills groups by handing each next entry to the smallest one. Both public fills first filter the
 * items into a candidate list, which the random one also reorders by drawing; deal then places the
 * candidates and, if asked, removes them from the items. shuffleGroups empties the groups and
 * reuses the random fill.
 */
#include "competition/seeding/GroupFiller.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "competition/helpers/IdSets.h"
#include "competition/helpers/RandomBelow.h"

namespace qor {
namespace {

// Needs at least one group, because the result of the search is dereferenced; deal checks this
// first.
std::vector<EntryId>& smallestGroup(GroupMembers& groups) {
    return *std::min_element(groups.begin(), groups.end(),
                             [](const auto& a, const auto& b) { return a.size() < b.size(); });
}

std::vector<EntryId> passing(const std::vector<EntryId>& items, const GroupFiller::Filter& filter) {
    std::vector<EntryId> candidates;
    std::copy_if(items.begin(), items.end(), std::back_inserter(candidates),
                 [&filter](const EntryId& item) { return !filter || filter(item); });
    return candidates;
}

// Deals the candidates in order and takes them from the items when consumed.
void deal(const std::vector<EntryId>& candidates, std::vector<EntryId>& items, GroupMembers& groups, bool consume) {
    // Without groups nothing is dealt, so the items stay whole even with consume.
    if (groups.empty()) return;
    // The smallest group is sought anew for every candidate: with sizes 2, 0, 1 three candidates
    // go to the second, the second again, then the third.
    for (const EntryId& candidate : candidates) smallestGroup(groups).push_back(candidate);
    if (consume) items = difference(items, candidates);
}

}  // namespace

void GroupFiller::addOrderedTeamsToGroups(std::vector<EntryId>& items, GroupMembers& groups, bool consume,
                                          const Filter& filter) {
    deal(passing(items, filter), items, groups, consume);
}

void GroupFiller::addRandomTeamsToGroups(std::vector<EntryId>& items, GroupMembers& groups, bool consume,
                                         RandomSource& random, const Filter& filter) {
    std::vector<EntryId> remaining = passing(items, filter);
    std::vector<EntryId> drawn;
    while (!remaining.empty()) {
        const auto pick = randomBelow(random, static_cast<std::uint32_t>(remaining.size()));
        drawn.push_back(remaining[pick]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    deal(drawn, items, groups, consume);
}

void GroupFiller::shuffleGroups(GroupMembers& groups, RandomSource& random) {
    std::vector<EntryId> members;
    for (auto& group : groups) {
        members.insert(members.end(), group.begin(), group.end());
        group.clear();
    }
    // All groups are empty by now, so sizes 5 and 1 come out as 3 and 3. Consuming empties only
    // the local list.
    addRandomTeamsToGroups(members, groups, true, random);
}

}  // namespace qor

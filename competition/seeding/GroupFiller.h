#pragma once

#include <functional>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/ids/RandomSource.h"

namespace qor {

// The members of each group, as the group editor fills them.
using GroupMembers = std::vector<std::vector<EntryId>>;

// Deals entries over groups for the group editor: each entry goes to the
// group with the fewest members, the first of equals.
class GroupFiller {
public:
    using Filter = std::function<bool(const EntryId&)>;

    GroupFiller() = delete;

    // The items in their order; items failing the filter are skipped. With
    // consume the dealt items leave `items`, the skipped ones stay.
    static void addOrderedTeamsToGroups(std::vector<EntryId>& items, GroupMembers& groups, bool consume,
                                        const Filter& filter = {});

    // The same, taking a random one of the remaining items each time.
    static void addRandomTeamsToGroups(std::vector<EntryId>& items, GroupMembers& groups, bool consume,
                                       RandomSource& random, const Filter& filter = {});

    // Every member taken out and dealt again at random.
    static void shuffleGroups(GroupMembers& groups, RandomSource& random);
};

}  // namespace qor

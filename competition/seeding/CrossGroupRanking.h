#pragma once

#include <optional>
#include <vector>

#include "competition/standings/StandingsColumnInfo.h"
#include "engine/records/StandingsRow.h"

namespace qor {

// The standings rows of each group, in rank order.
using RankedGroups = std::vector<std::vector<StandingsRow>>;

// One table of all groups, rank by rank: the first places of every group
// sorted by the columns (rows with matches first, deactivated ones last),
// then the second places, and so on.
std::vector<StandingsRow> rankAcrossGroups(const RankedGroups& groups, const std::vector<StandingsColumnInfo>& columns);

// Places fromPlace to toPlace (1-based, inclusive) of that table, each row
// back in its group in the group's order; groups left empty are dropped.
RankedGroups keepPlaceRange(const RankedGroups& groups, const std::vector<StandingsColumnInfo>& columns,
                            std::optional<int> fromPlace, std::optional<int> toPlace);

}  // namespace qor

/*
 * Merges the groups' standings into one table and picks a range of places from it.
 * rankAcrossGroups sorts only rows of equal rank against each other, so no second place passes a
 * first. keepPlaceRange collects row ids from that table and filters the original groups by them,
 * which leaves each group's own order untouched.
 */
#include "competition/seeding/CrossGroupRanking.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <unordered_set>

#include "competition/standings/StandingsSort.h"

namespace qor {

std::vector<StandingsRow> rankAcrossGroups(const RankedGroups& groups,
                                           const std::vector<StandingsColumnInfo>& columns) {
    std::size_t deepest = 0;
    for (const auto& group : groups) deepest = std::max(deepest, group.size());
    std::vector<StandingsRow> table;
    for (std::size_t rank = 0; rank < deepest; ++rank) {
        std::vector<StandingsRow> sameRank;
        for (const auto& group : groups) {
            // Groups may differ in size: with 3 and 2 rows the last pass holds a single row.
            if (rank < group.size()) sameRank.push_back(group[rank]);
        }
        sortStandingsRows(sameRank, {.matchesFirst = true, .hideRemoved = true}, columns);
        table.insert(table.end(), sameRank.begin(), sameRank.end());
    }
    return table;
}

RankedGroups keepPlaceRange(const RankedGroups& groups, const std::vector<StandingsColumnInfo>& columns,
                            std::optional<int> fromPlace, std::optional<int> toPlace) {
    const std::vector<StandingsRow> table = rankAcrossGroups(groups, columns);
    // The inclusive range becomes a half-open one from 0: places 3 to 6 are indices 2 to 5. A
    // missing bound leaves that side open, and an end before the start keeps nothing.
    const auto first = static_cast<std::size_t>(std::max(fromPlace.value_or(1), 1) - 1);
    const auto end = static_cast<std::size_t>(std::max(toPlace.value_or(static_cast<int>(table.size())), 0));
    std::unordered_set<std::string> kept;
    for (std::size_t place = first; place < std::min(end, table.size()); ++place) kept.insert(table[place].id);
    RankedGroups selected;
    for (const auto& group : groups) {
        std::vector<StandingsRow> rows;
        std::copy_if(group.begin(), group.end(), std::back_inserter(rows),
                     [&kept](const StandingsRow& row) { return kept.contains(row.id); });
        if (!rows.empty()) selected.push_back(std::move(rows));
    }
    return selected;
}

}  // namespace qor

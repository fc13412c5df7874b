/*
 * Joins the column catalogue with a stage's stored choices. Each function filters by
 * isColumnAvailable for the mode and options, then returns copies with sort and visible set. They
 * differ in what drives the loop: the catalogue fixes the order for the editor lists, the stored
 * columns fix it for the selection.
 */
#include "competition/standings/StandingsColumns.h"

#include <algorithm>

#include "competition/standings/ColumnAvailability.h"

namespace qor {
namespace {

// The pointer leads into the static catalogue, so it stays valid after the call; an unknown id
// gives null.
const StandingsColumnInfo* catalogueColumn(const std::string& id) {
    const auto& catalogue = standingsColumnCatalogue();
    const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&id](const StandingsColumnInfo& column) { return column.id == id; });
    return found == catalogue.end() ? nullptr : &*found;
}

// Takes the column by value, so the shared catalogue entry is never changed.
StandingsColumnInfo withChoice(StandingsColumnInfo column, bool sort, bool visible) {
    column.sort = sort;
    column.visible = visible;
    return column;
}

}  // namespace

std::vector<StandingsColumnInfo> getAvailableColumns(std::string_view mode, const StageOptions& options) {
    std::vector<StandingsColumnInfo> columns;
    for (const StandingsColumnInfo& column : standingsColumnCatalogue()) {
        if (column.id != "name" && isColumnAvailable(column.id, mode, options)) {
            columns.push_back(withChoice(column, false, true));
        }
    }
    return columns;
}

std::vector<StandingsColumnInfo> getSelectedColumns(std::string_view mode, const StageOptions& options,
                                                    const std::vector<StandingsColumn>& storedColumns) {
    std::vector<StandingsColumnInfo> columns;
    for (const StandingsColumn& stored : storedColumns) {
        const StandingsColumnInfo* column = catalogueColumn(stored.id);
        // A stored id may name no catalogue column, or one the current mode and options rule out;
        // it is skipped and the rest keep their order.
        if (column == nullptr || !isColumnAvailable(stored.id, mode, options)) continue;
        columns.push_back(withChoice(*column, stored.sort, stored.visible));
    }
    // Set after the filtering: when the first stored column is unavailable, the second becomes
    // main. The check is needed because front() on an empty vector is undefined.
    if (!columns.empty()) columns.front().main = true;
    return columns;
}

std::vector<StandingsColumnInfo> listAllColumns(std::string_view mode, const StageOptions& options,
                                                const std::vector<StandingsColumn>& storedColumns) {
    std::vector<StandingsColumnInfo> columns;
    for (const StandingsColumnInfo& column : standingsColumnCatalogue()) {
        if (!isColumnAvailable(column.id, mode, options)) continue;
        // When an id is stored twice, the first one decides.
        const auto stored = std::find_if(storedColumns.begin(), storedColumns.end(),
                                         [&column](const StandingsColumn& each) { return each.id == column.id; });
        columns.push_back(stored == storedColumns.end() ? withChoice(column, false, false)
                                                        : withChoice(column, stored->sort, stored->visible));
    }
    return columns;
}

}  // namespace qor

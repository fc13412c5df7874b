/*
 * Orders standings rows. Each row is first reduced to a SortKey, so that the JSON members are
 * looked up once and not at every comparison. The keys are then sorted with compare, which goes
 * from the group rules through the chosen columns to the tie-breaks. Finally the rows are moved
 * into the order of the keys.
 */
#include "competition/standings/StandingsSort.h"

#include <cstddef>
#include <string>
#include <variant>

#include "competition/standings/StableMergeSort.h"

namespace qor {
namespace {

// A column's value in a row; a row without the member sorts below any value.
using ColumnValue = std::variant<std::monostate, double, std::string>;

// Variants compare by alternative first, then by value: missing is below a number, and a number is
// below a string. A missing member thus comes last in a descending column and first in a reversed
// one. Null, arrays and objects count as missing.
ColumnValue columnValue(const Json& row, const std::string& columnId) {
    const auto member = row.find(columnId);
    if (member == row.end()) return std::monostate{};
    if (member->is_number()) return member->get<double>();
    if (member->is_boolean()) return member->get<bool>() ? 1.0 : 0.0;
    if (member->is_string()) return member->get<std::string>();
    return std::monostate{};
}

bool flag(const Json& row, const char* name) {
    const auto member = row.find(name);
    return member != row.end() && member->is_boolean() && member->get<bool>();
}

double number(const Json& row, const char* name) {
    const auto member = row.find(name);
    return member != row.end() && member->is_number() ? member->get<double>() : 0;
}

// What the comparison reads from a row, taken out once.
struct SortKey {
    // The row's position before the sort, used to fetch it afterwards.
    std::size_t row = 0;
    bool withoutMatches = false;
    bool deactivated = false;
    bool paused = false;
    // One value per sorted column, in the same order, so compare can use one index for both lists.
    std::vector<ColumnValue> values{};
    bool finalResult = false;
    // Points into the row's own JSON, so the rows must stay where they are until the sort is over.
    // Null when the row has no opponents object.
    const Json* opponents = nullptr;
    double startIndex = 0;
    std::string entryId{};
};

struct SortedColumn {
    std::string id;
    bool reversed;
};

SortKey sortKey(std::size_t index, const StandingsRow& row, const std::vector<SortedColumn>& columns) {
    const Json& source = row.source;
    SortKey key{.row = index,
                .withoutMatches = number(source, "matches") <= 0,
                .deactivated = flag(source, "deactivated"),
                .paused = flag(source, "paused"),
                .finalResult = flag(source, "finalResult"),
                .startIndex = number(source, "startIndex"),
                .entryId = row.entryId.str()};
    for (const SortedColumn& column : columns) key.values.push_back(columnValue(source, column.id));
    const auto opponents = source.find("opponents");
    if (opponents != source.end() && opponents->is_object()) key.opponents = &*opponents;
    return key;
}

// b's record against a: above 0 when b beat a more often than it lost to a.
double headToHead(const SortKey& a, const SortKey& b) {
    // Only b's table is read. For the answer to hold when a and b swap places, a's table must
    // carry the same number with the opposite sign.
    if (b.opponents == nullptr) return 0;
    const auto record = b.opponents->find(a.entryId);
    return record != b.opponents->end() && record->is_number() ? record->get<double>() : 0;
}

// Below 0 when a comes first, above 0 when b does.
int compare(const SortKey& a, const SortKey& b, const StandingsSortRules& rules,
            const std::vector<SortedColumn>& columns) {
    // The three group rules come before the columns, so a deactivated entry with 12 points still
    // follows an active one with 3 when hideRemoved is set.
    if (rules.matchesFirst && a.withoutMatches != b.withoutMatches) return a.withoutMatches ? 1 : -1;
    if (rules.hideRemoved && a.deactivated != b.deactivated) return a.deactivated ? 1 : -1;
    if (rules.hidePaused && a.paused != b.paused) return a.paused ? 1 : -1;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const ColumnValue& left = a.values[c];
        const ColumnValue& right = b.values[c];
        if (left == right) continue;
        // Descending by default: with 7 on the left and 10 on the right, right < left is false and
        // the right row comes first.
        const bool leftFirst = columns[c].reversed ? left < right : right < left;
        return leftFirst ? -1 : 1;
    }
    if (a.finalResult != b.finalResult) return a.finalResult ? 1 : -1;
    const double record = headToHead(a, b);
    // If b beat a twice and lost once, the record is 1 and b comes first.
    if (record != 0) return record > 0 ? 1 : -1;
    if (a.startIndex != b.startIndex) return a.startIndex < b.startIndex ? -1 : 1;
    // The last resort for rows equal in everything else; 0 is left for rows with the same entry
    // id.
    if (a.entryId != b.entryId) return a.entryId < b.entryId ? -1 : 1;
    return 0;
}

}  // namespace

void sortStandingsRows(std::vector<StandingsRow>& rows, const StandingsSortRules& rules,
                       const std::vector<StandingsColumnInfo>& columns) {
    std::vector<SortedColumn> sorted;
    for (const StandingsColumnInfo& column : columns) {
        if (column.sort) sorted.push_back({column.id, column.reversed});
    }
    std::vector<SortKey> keys;
    keys.reserve(rows.size());
    for (std::size_t index = 0; index < rows.size(); ++index) keys.push_back(sortKey(index, rows[index], sorted));
    // Head-to-head can run in a circle: a beats b, b beats c, c beats a. The comparison is then no
    // strict weak ordering, which std::sort and std::stable_sort demand, so they cannot simply
    // replace this call.
    standings::stableMergeSort(
        keys, [&rules, &sorted](const SortKey& a, const SortKey& b) { return compare(a, b, rules, sorted) < 0; });
    std::vector<StandingsRow> ordered;
    ordered.reserve(rows.size());
    // Each key holds a different index, so no row is moved from twice.
    for (const SortKey& key : keys) ordered.push_back(std::move(rows[key.row]));
    rows = std::move(ordered);
}

void sortStandings(std::vector<StandingsRow>& rows, const StandingsConfig& config,
                   const std::vector<StandingsColumnInfo>& selectedColumns) {
    // matchesFirst keeps its false default.
    sortStandingsRows(rows, {.hideRemoved = config.hideRemoved, .hidePaused = config.hidePaused}, selectedColumns);
}

}  // namespace qor

/*
 * Builds the standings part of an export tree from a legacy document: hashed rows for a group or
 * tree, and the hashed column configuration for either kind of stage. Row statistics pass through
 * a rename table, then fixed members are added. Hashing goes from the inside out, so columns are
 * hashed before the configuration that holds them.
 */
#include "boundary/importing/LegacyStandings.h"

#include <optional>
#include <utility>

#include "boundary/export/ExportNodes.h"
#include "boundary/importing/LegacyMappings.h"
#include "engine/records/RecordIds.h"

namespace qor::importing {
namespace {

struct StatRename {
    const char* from;
    const char* to;
};

// A source name may appear twice: a "place" of 3 fills both rank and result with 3. A legacy
// statistic without a line here is dropped.
constexpr StatRename kStats[] = {
    {"matches", "matches"},
    {"points", "points"},
    {"points_per_game", "pointsPerMatch"},
    {"corrected_points_per_game", "correctedPointsPerMatch"},
    {"won", "matchesWon"},
    {"lost", "matchesLost"},
    {"draws", "matchesDraw"},
    {"sets_won", "setsWon"},
    {"sets_lost", "setsLost"},
    {"sets_diff", "setsDiff"},
    {"dis_won", "encounterWon"},
    {"dis_lost", "encounterLost"},
    {"dis_draw", "encounterDraw"},
    {"dis_diff", "encounterDiff"},
    {"goals", "goals"},
    {"goals_in", "goalsIn"},
    {"goal_diff", "goalsDiff"},
    {"bh1", "bh1"},
    {"bh2", "bh2"},
    {"sb", "sb"},
    {"lives", "lives"},
    {"place", "rank"},
    {"place", "result"},
    {"lastRound", "lastRound"},
    {"finalResult", "finalResult"},
};

Json statValue(const FileNode& value) {
    if (!value.json().is_number() && !value.json().is_boolean()) value.fail("must be a number or true or false");
    return value.json();
}

// Reads the converted row, so the key is a new name; an absent or boolean value counts as 0.
double numberOr0(const Json& row, const char* key) {
    const auto found = row.find(key);
    return found != row.end() && found->is_number() ? found->get<double>() : 0;
}

Json convertedRow(const FileNode& legacy, const std::string& groupId) {
    legacy.requireRecord();
    const std::string entryId = legacy.id("_id");
    Json row = {
        {"_id", standingsRowId(GroupId(groupId), EntryId(entryId))}, {"entryId", entryId}, {"groupId", groupId}};
    if (const std::optional<FileNode> stats = legacy.optionalMember("stats")) {
        for (const StatRename& stat : kStats) {
            if (const std::optional<FileNode> value = stats->optionalMember(stat.from))
                row[stat.to] = statValue(*value);
        }
    }
    // Has to follow the rename loop, whose new names it reads: 5 won and 2 lost give 3, and a row
    // without statistics gives 0.
    row["matchesDiff"] = numberOr0(row, "matchesWon") - numberOr0(row, "matchesLost");
    row["hasCorrectedValue"] = false;
    row["opponents"] = Json::object();
    row["prelimResult"] = -1;
    // The hash is added last, once the row has all its members.
    return exporting::hashed(std::move(row));
}

Json hashedConfig(Json columns) {
    return exporting::hashed(
        {{"columns", std::move(columns)}, {"direction", "rtl"}, {"hidePaused", false}, {"hideRemoved", true}});
}

}  // namespace

Json convertedStandings(const FileNode& owner, const std::string& groupId) {
    Json rows = Json::array();
    for (const FileNode& row : owner.optionalList("standings")) rows.push_back(convertedRow(row, groupId));
    return rows;
}

Json qualifyingStandingsConfig(const std::optional<FileNode>& options) {
    Json columns = Json::array();
    for (const FileNode& column : options ? options->optionalList("tableConfig") : std::vector<FileNode>{}) {
        column.requireRecord();
        const std::optional<std::string> id = columnIdOf(column.text("_id"));
        // A column id without a counterpart today is skipped, not treated as an error.
        if (!id) continue;
        // The sort flag is inverted: a column that says nothing about ignoreSort is sorted by,
        // while one that says nothing about visible stays hidden.
        columns.push_back(exporting::hashed({{"_id", *id},
                                             {"sort", !column.flag("ignoreSort", false)},
                                             {"visible", column.flag("visible", false)},
                                             {"renderer", rendererOf(column.optionalMember("renderer"))}}));
    }
    return hashedConfig(std::move(columns));
}

Json eliminationStandingsConfig() {
    return hashedConfig(Json::array(
        {exporting::hashed({{"_id", "result"}, {"sort", true}, {"visible", true}, {"renderer", "place"}})}));
}

}  // namespace qor::importing

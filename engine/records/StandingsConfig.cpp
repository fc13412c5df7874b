/*
 * Converts a standings table's configuration and its columns to and from JSON, with one field
 * table for each type.
 */
#include "engine/records/StandingsConfig.h"

#include <tuple>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

// sort and visible are stored separately, so a column can be marked for sorting without being
// marked visible.
constexpr auto kColumnFields =
    std::make_tuple(field("_id", &StandingsColumn::id), field("sort", &StandingsColumn::sort),
                    field("visible", &StandingsColumn::visible));

// The list order of columns carries meaning, as it sets the sort priority, so code that changes
// the list must preserve it.
constexpr auto kConfigFields = std::make_tuple(
    field("columns", &StandingsConfig::columns), field("direction", &StandingsConfig::direction),
    field("hidePaused", &StandingsConfig::hidePaused), field("hideRemoved", &StandingsConfig::hideRemoved));

}  // namespace

StandingsColumn StandingsColumn::fromJson(const Json& json) {
    return readRecord<StandingsColumn>(json, "StandingsColumn", kColumnFields);
}

Json StandingsColumn::toJson() const {
    return writeRecord(*this, kColumnFields);
}

StandingsConfig StandingsConfig::fromJson(const Json& json) {
    return readRecord<StandingsConfig>(json, "StandingsConfig", kConfigFields);
}

Json StandingsConfig::toJson() const {
    return writeRecord(*this, kConfigFields);
}

}  // namespace qor

/*
 * Reads and writes the keys and the hash of a standings row through one field table.
 */
#include "engine/records/StandingsRow.h"

#include <tuple>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

// The statistics have no entry here because the row carries them in source, so a new statistic
// needs no new field.
constexpr auto kRowFields =
    std::make_tuple(field("_id", &StandingsRow::id), field("entryId", &StandingsRow::entryId),
                    field("groupId", &StandingsRow::groupId), field("hash", &StandingsRow::hash));

}  // namespace

StandingsRow StandingsRow::fromJson(const Json& json) {
    return readRecord<StandingsRow>(json, "StandingsRow", kRowFields);
}

Json StandingsRow::toJson() const {
    return writeRecord(*this, kRowFields);
}

}  // namespace qor

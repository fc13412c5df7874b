/*
 * Converts a discipline to and from JSON through one field table; members the table does not name
 * travel along in `source`.
 */
#include "engine/records/Discipline.h"

#include <tuple>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

// The last three members are optional: absent or null reads as none, and writing none removes a
// key that held a value.
constexpr auto kDisciplineFields = std::make_tuple(
    field("_id", &Discipline::id), field("tournamentId", &Discipline::tournamentId), field("order", &Discipline::order),
    field("name", &Discipline::name), field("shortName", &Discipline::shortName),
    field("entryType", &Discipline::entryType), field("finished", &Discipline::finished),
    field("preRegistrationLimit", &Discipline::preRegistrationLimit), field("seriesFormat", &Discipline::seriesFormat));

}  // namespace

Discipline Discipline::fromJson(const Json& json) {
    return readRecord<Discipline>(json, "Discipline", kDisciplineFields);
}

Json Discipline::toJson() const {
    return writeRecord(*this, kDisciplineFields);
}

}  // namespace qor

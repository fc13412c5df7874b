/*
 * Converts courts and their assignments to and from JSON, each through its own field table used
 * for both reading and writing.
 */
#include "engine/records/Court.h"

#include <tuple>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

constexpr auto kCourtFields =
    std::make_tuple(field("_id", &Court::id), field("number", &Court::number), field("name", &Court::name));

// The `false` default of `active` serves only structs built in code: JSON without the key is
// refused. Empty lists are accepted, absent ones are not.
constexpr auto kAssignmentFields = std::make_tuple(
    field("_id", &CourtAssignment::id), field("tournamentId", &CourtAssignment::tournamentId),
    field("courtId", &CourtAssignment::courtId), field("active", &CourtAssignment::active),
    field("disciplineIds", &CourtAssignment::disciplineIds), field("groupIds", &CourtAssignment::groupIds));

}  // namespace

Court Court::fromJson(const Json& json) {
    return readRecord<Court>(json, "Court", kCourtFields);
}

Json Court::toJson() const {
    return writeRecord(*this, kCourtFields);
}

CourtAssignment CourtAssignment::fromJson(const Json& json) {
    return readRecord<CourtAssignment>(json, "CourtAssignment", kAssignmentFields);
}

Json CourtAssignment::toJson() const {
    return writeRecord(*this, kAssignmentFields);
}

}  // namespace qor

/*
 * Converts a group to and from JSON through one field table, with the state stored as its text
 * from `EnumTexts<GroupState>`.
 */
#include "engine/records/Group.h"

#include <tuple>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

// `options` is read and written by the JSON support of `StageOptions`; when absent it stays none,
// not a set of defaults.
constexpr auto kGroupFields = std::make_tuple(
    field("_id", &Group::id), field("tournamentId", &Group::tournamentId),
    field("disciplineIds", &Group::disciplineIds), field("stageId", &Group::stageId), field("order", &Group::order),
    field("name", &Group::name), field("state", &Group::state), field("tournamentMode", &Group::tournamentMode),
    field("options", &Group::options), field("noNewRoundPossible", &Group::noNewRoundPossible));

}  // namespace

Group Group::fromJson(const Json& json) {
    return readRecord<Group>(json, "Group", kGroupFields);
}

Json Group::toJson() const {
    return writeRecord(*this, kGroupFields);
}

}  // namespace qor

/*
 * Reads and writes a stage record, including its nested options and standings configuration,
 * through one table of keys.
 */
#include "engine/records/Stage.h"

#include <tuple>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

// tournamentMode is a plain text member, so its type does not limit it to known mode keys as the
// enum does for state.
constexpr auto kStageFields = std::make_tuple(
    field("_id", &Stage::id), field("tournamentId", &Stage::tournamentId),
    field("disciplineIds", &Stage::disciplineIds), field("order", &Stage::order), field("name", &Stage::name),
    field("state", &Stage::state), field("tournamentMode", &Stage::tournamentMode), field("options", &Stage::options),
    field("standingsConfig", &Stage::standingsConfig));

}  // namespace

Stage Stage::fromJson(const Json& json) {
    return readRecord<Stage>(json, "Stage", kStageFields);
}

Json Stage::toJson() const {
    return writeRecord(*this, kStageFields);
}

}  // namespace qor

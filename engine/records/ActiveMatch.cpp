/*
 * Converts a match placed on a court to and from JSON through one table of keys and struct members
 * that both directions walk.
 */
#include "engine/records/ActiveMatch.h"

#include <tuple>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

// No member here is optional, so reading refuses a record in which any of these keys is absent or
// null.
constexpr auto kActiveMatchFields =
    std::make_tuple(field("courtId", &ActiveMatch::courtId), field("matchId", &ActiveMatch::matchId),
                    field("tournamentId", &ActiveMatch::tournamentId), field("stageId", &ActiveMatch::stageId),
                    field("groupId", &ActiveMatch::groupId), field("entryIds", &ActiveMatch::entryIds),
                    field("announced", &ActiveMatch::announced));

}  // namespace

ActiveMatch ActiveMatch::fromJson(const Json& json) {
    return readRecord<ActiveMatch>(json, "ActiveMatch", kActiveMatchFields);
}

Json ActiveMatch::toJson() const {
    return writeRecord(*this, kActiveMatchFields);
}

}  // namespace qor

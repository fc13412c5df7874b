/*
 * Turns a round into JSON and back, with one table of keys for both directions.
 */
#include "engine/records/Round.h"

#include <tuple>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

// groupOrder, order and index are three separate stored numbers; none is computed from the others
// here.
constexpr auto kRoundFields = std::make_tuple(
    field("_id", &Round::id), field("tournamentId", &Round::tournamentId), field("stageId", &Round::stageId),
    field("groupId", &Round::groupId), field("groupOrder", &Round::groupOrder), field("order", &Round::order),
    field("index", &Round::index), field("name", &Round::name), field("nameParams", &Round::nameParams));

}  // namespace

Round Round::fromJson(const Json& json) {
    return readRecord<Round>(json, "Round", kRoundFields);
}

Json Round::toJson() const {
    return writeRecord(*this, kRoundFields);
}

}  // namespace qor

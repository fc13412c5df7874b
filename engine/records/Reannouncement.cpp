/*
 * Reads and writes the record of an entry's repeated calls and the records of the single calls
 * inside it. Each of the two types has its own field table, shared by its fromJson and toJson, so
 * a key changed in a table changes for both directions.
 */
#include "engine/records/Reannouncement.h"

#include <tuple>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

// The call table has no "_id", as a call is held in its parent's reannouncements list.
constexpr auto kCallFields =
    std::make_tuple(field("time", &ReannouncementCall::time), field("cleared", &ReannouncementCall::cleared));

constexpr auto kReannouncementFields = std::make_tuple(
    field("_id", &Reannouncement::id), field("tournamentId", &Reannouncement::tournamentId),
    field("stageId", &Reannouncement::stageId), field("groupId", &Reannouncement::groupId),
    field("matchId", &Reannouncement::matchId), field("entryId", &Reannouncement::entryId),
    field("active", &Reannouncement::active), field("reannouncements", &Reannouncement::reannouncements));

}  // namespace

ReannouncementCall ReannouncementCall::fromJson(const Json& json) {
    return readRecord<ReannouncementCall>(json, "ReannouncementCall", kCallFields);
}

Json ReannouncementCall::toJson() const {
    return writeRecord(*this, kCallFields);
}

Reannouncement Reannouncement::fromJson(const Json& json) {
    return readRecord<Reannouncement>(json, "Reannouncement", kReannouncementFields);
}

Json Reannouncement::toJson() const {
    return writeRecord(*this, kReannouncementFields);
}

}  // namespace qor

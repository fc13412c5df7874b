/*
 * Converts entry assignments and their nested mode data to and from JSON. Reading an assignment
 * reaches `EntryMeta::fromJson` and, for each list item, `BucketAssignment::fromJson`; writing
 * takes the same path back through `toJson`. Each level keeps its own `source`.
 */
#include "engine/records/EntryAssignment.h"

#include <tuple>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

constexpr auto kBucketFields =
    std::make_tuple(field("categoryId", &BucketAssignment::categoryId), field("bucketId", &BucketAssignment::bucketId));

constexpr auto kMetaFields = std::make_tuple(field("bucketAssignments", &EntryMeta::bucketAssignments));

// `_id` is read as stored and not checked against the ids it is made from, so code that changes
// one of those must also set `id`.
constexpr auto kAssignmentFields = std::make_tuple(
    field("_id", &EntryAssignment::id), field("entryId", &EntryAssignment::entryId),
    field("playerIds", &EntryAssignment::playerIds), field("tournamentId", &EntryAssignment::tournamentId),
    field("disciplineId", &EntryAssignment::disciplineId), field("stageId", &EntryAssignment::stageId),
    field("groupId", &EntryAssignment::groupId), field("order", &EntryAssignment::order),
    field("drawOrder", &EntryAssignment::drawOrder), field("deactivated", &EntryAssignment::deactivated),
    field("entryMeta", &EntryAssignment::entryMeta));

}  // namespace

BucketAssignment BucketAssignment::fromJson(const Json& json) {
    return readRecord<BucketAssignment>(json, "BucketAssignment", kBucketFields);
}

Json BucketAssignment::toJson() const {
    return writeRecord(*this, kBucketFields);
}

EntryMeta EntryMeta::fromJson(const Json& json) {
    return readRecord<EntryMeta>(json, "EntryMeta", kMetaFields);
}

// Writing over the meta's own `source` matters because the assignment replaces its whole
// `entryMeta` member with this result; mode members outside the table would otherwise be lost.
Json EntryMeta::toJson() const {
    return writeRecord(*this, kMetaFields);
}

EntryAssignment EntryAssignment::fromJson(const Json& json) {
    return readRecord<EntryAssignment>(json, "EntryAssignment", kAssignmentFields);
}

Json EntryAssignment::toJson() const {
    return writeRecord(*this, kAssignmentFields);
}

}  // namespace qor

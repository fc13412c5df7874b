/*
 * Reads and edits stored entries and related records as raw JSON, without decoding whole records.
 * The reading helpers look at a member's presence and type before they rely on it, so a missing or
 * mistyped member gives none or false. replaceBuckets is the one that writes, and it changes the
 * record passed in.
 */
#include "engine/store/repositories/StoredEntries.h"

#include <algorithm>

namespace qor {

std::optional<EntryKind> storedEntryKind(const store::Collection& entries, const EntryId& id) {
    const Json* entry = entries.findByKey(id.str());
    if (entry == nullptr || !entry->is_object()) return std::nullopt;
    const auto type = entry->find("type");
    if (type == entry->end() || !type->is_string()) return std::nullopt;
    return parseEnum<EntryKind>(type->get_ref<const std::string&>());
}

// An empty kind equals no enumerator, so an entry that is not stored is no team.
bool isTeamKind(const std::optional<EntryKind>& kind) {
    return kind == EntryKind::Team || kind == EntryKind::TeamName;
}

bool isPlayerKind(const std::optional<EntryKind>& kind) {
    return kind == EntryKind::Player || kind == EntryKind::PlayerName;
}

bool isFlagSet(const Json& record, const std::string& member) {
    if (!record.is_object()) return false;
    const auto value = record.find(member);
    return value != record.end() && value->is_boolean() && value->get<bool>();
}

bool isEntryOrMember(const Json& record, const std::string& entryId) {
    if (!record.is_object()) return false;
    const auto own = record.find("entryId");
    if (own != record.end() && *own == entryId) return true;
    const auto playerIds = record.find("playerIds");
    return playerIds != record.end() && playerIds->is_array() &&
           std::find(playerIds->begin(), playerIds->end(), Json(entryId)) != playerIds->end();
}

void replaceBuckets(Json& record, const std::vector<BucketAssignment>& bucketAssignments) {
    Json buckets = Json::array();
    for (const BucketAssignment& bucket : bucketAssignments) buckets.push_back(bucket.toJson());
    Json& meta = record["entryMeta"];
    // A missing entryMeta was just created as null by the index above and, like any other
    // non-object, is turned into an empty object first.
    if (!meta.is_object()) meta = Json::object();
    meta["bucketAssignments"] = std::move(buckets);
}

}  // namespace qor

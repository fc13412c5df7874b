#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/Entry.h"
#include "engine/records/EntryAssignment.h"
#include "engine/store/Collection.h"

namespace qor {

// The kind of the stored entry of that id; none when it is not stored or
// names no known kind.
std::optional<EntryKind> storedEntryKind(const store::Collection& entries, const EntryId& id);

// Fixed teams of players and named teams.
bool isTeamKind(const std::optional<EntryKind>& kind);
// Players and typed player names.
bool isPlayerKind(const std::optional<EntryKind>& kind);

// Whether the record's member is the boolean true (absent and null are not).
bool isFlagSet(const Json& record, const std::string& member);

// Whether an assignment or pre-registration is the entry's own (`entryId`) or
// names it as a member (`playerIds`).
bool isEntryOrMember(const Json& record, const std::string& entryId);

// Sets the buckets inside the record's entryMeta, keeping its other members.
void replaceBuckets(Json& record, const std::vector<BucketAssignment>& bucketAssignments);

}  // namespace qor

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"

namespace qor {

struct BucketAssignment {
    std::string categoryId{};
    std::string bucketId{};
    Json source = Json::object();

    static BucketAssignment fromJson(const Json& json);
    Json toJson() const;
};

// Mode data of an assignment or pre-registration; members other than the
// buckets (such as maxLostMatchesOffset) belong to the modes and stay in `source`.
struct EntryMeta {
    std::optional<std::vector<BucketAssignment>> bucketAssignments{};
    Json source = Json::object();

    static EntryMeta fromJson(const Json& json);
    Json toJson() const;
};

// The check-in of an entry to a discipline and stage (collection "entry-relations").
struct EntryAssignment {
    std::string id;  // assignmentId(entryId, disciplineId, stageId)
    EntryId entryId{};
    std::vector<EntryId> playerIds{};
    TournamentId tournamentId{};
    DisciplineId disciplineId{};
    StageId stageId{};
    std::optional<GroupId> groupId{};
    int order = 0;  // check-in order
    std::optional<int> drawOrder{};
    std::optional<bool> deactivated{};
    std::optional<EntryMeta> entryMeta{};
    Json source = Json::object();

    static EntryAssignment fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor

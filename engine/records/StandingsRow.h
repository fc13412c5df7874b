#pragma once

#include <optional>
#include <string>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"

namespace qor {

// One entry's statistics in one group. The statistics belong to the standings
// computation and stay in `source`; the store needs only the keys and the hash.
struct StandingsRow {
    std::string id;  // standingsRowId(groupId, entryId)
    EntryId entryId{};
    GroupId groupId{};
    std::optional<std::string> hash{};
    Json source = Json::object();

    static StandingsRow fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor

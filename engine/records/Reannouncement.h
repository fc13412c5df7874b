/*
 * Holds the repeated calls made for one entry and one match, as a list of timed calls inside one
 * keyed record.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"

namespace qor {

struct ReannouncementCall {
    std::string time{};
    // Kept for each call, apart from the record's own active flag; nothing here updates one from
    // the other.
    bool cleared = false;
    Json source = Json::object();

    static ReannouncementCall fromJson(const Json& json);
    Json toJson() const;
};

// Repeated calls of an entry to its match.
struct Reannouncement {
    std::string id;  // reannouncementId(matchId, entryId)
    TournamentId tournamentId{};
    StageId stageId{};
    GroupId groupId{};
    MatchId matchId{};
    EntryId entryId{};
    bool active = true;  // until cleared
    std::vector<ReannouncementCall> reannouncements{};
    Json source = Json::object();

    static Reannouncement fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor

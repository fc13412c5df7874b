#pragma once

#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"

namespace qor {

// A match placed on a court; at most one per court.
struct ActiveMatch {
    CourtId courtId{};
    MatchId matchId{};
    TournamentId tournamentId{};
    StageId stageId{};
    GroupId groupId{};
    std::vector<EntryId> entryIds{};
    bool announced = false;
    Json source = Json::object();

    static ActiveMatch fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor

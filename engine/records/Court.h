#pragma once

#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"

namespace qor {

// Courts carry no tournament id: a store holds one tournament.
struct Court {
    CourtId id{};
    int number = 1;      // 1-based
    std::string name{};  // the number as text when made
    Json source = Json::object();

    static Court fromJson(const Json& json);
    Json toJson() const;
};

// Which disciplines and groups a court takes matches from.
struct CourtAssignment {
    std::string id;  // courtAssignmentId(courtId, tournamentId)
    TournamentId tournamentId{};
    CourtId courtId{};
    bool active = false;
    std::vector<DisciplineId> disciplineIds{};
    std::vector<GroupId> groupIds{};
    Json source = Json::object();

    static CourtAssignment fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor

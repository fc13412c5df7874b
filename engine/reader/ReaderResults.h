#pragma once

#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/StandingsRow.h"

namespace qor {

// How a stage is titled by its disciplines.
struct DisciplineNames {
    std::string shortName{};  // the short names joined by ", "
    std::string name{};       // the one discipline's name; "" for a shared stage

    Json toJson() const;
};

struct DisciplineEntryIds {
    DisciplineId disciplineId{};
    std::vector<EntryId> entryIds{};

    Json toJson() const;
};

struct GroupStandings {
    GroupId groupId{};
    std::vector<StandingsRow> rows{};
};

}  // namespace qor

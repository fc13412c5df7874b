#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/EntryAssignment.h"

namespace qor {

// An entry waiting for a discipline before check-in (collection "pre-registration").
struct PreRegistration {
    std::string id;  // preRegistrationId(entryId, tournamentId, disciplineId)
    EntryId entryId{};
    std::vector<EntryId> playerIds{};  // may hold NO_PARTNER_ID
    TournamentId tournamentId{};
    DisciplineId disciplineId{};
    int order = 0;  // place in the discipline's list; beyond the limit the waiting list
    std::optional<EntryMeta> entryMeta{};
    Json source = Json::object();

    static PreRegistration fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor

#pragma once

#include <string>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"

namespace qor {

struct EntryFeePayment {
    std::string id;  // entryFeePaymentId(playerId, disciplineId)
    TournamentId tournamentId{};
    DisciplineId disciplineId{};
    EntryId playerId{};
    bool paid = false;
    Json source = Json::object();

    static EntryFeePayment fromJson(const Json& json);
    Json toJson() const;
};

// One discipline's flag in a marking of paid disciplines.
struct PaymentFlag {
    DisciplineId disciplineId{};
    bool paid = false;
    Json source = Json::object();

    static PaymentFlag fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor

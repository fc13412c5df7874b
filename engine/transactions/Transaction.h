#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"

namespace qor {

// The format the handler writes; a stored transaction without `format` is of format 1.
inline constexpr int kTransactionFormat = 2;

// The unit of storage and synchronisation: the changes of one batch, numbered
// and chained to the transaction before it.
struct Transaction {
    TournamentId tournamentId{};
    std::int64_t timestamp = 0;  // milliseconds since the epoch, when it was cut
    // Each change's JSON as it was stored (older formats included), in the order applied.
    std::vector<Json> changes{};
    std::optional<int> format{};  // none: format 1
    std::int64_t number = 0;
    std::optional<std::string> basedOn{};  // the previous transaction's internalId
    std::optional<std::string> name{};
    std::optional<std::string> internalId{};
    std::optional<std::string> id{};  // `_id`, see transactionKey
    Json source = Json::object();

    // A freshly cut transaction of the current format.
    static Transaction cut(TournamentId tournamentId, std::int64_t timestamp, std::vector<Json> changes,
                           std::int64_t number, std::optional<std::string> basedOn, std::string name,
                           std::string internalId);

    // Fails with RecordFormatError when a member has the wrong form.
    static Transaction fromJson(const Json& json);
    Json toJson() const;
};

// Tournament id, the number with ten digits and the internal id, joined by ":".
std::string transactionKey(const TournamentId& tournamentId, std::int64_t number, const std::string& internalId);

}  // namespace qor

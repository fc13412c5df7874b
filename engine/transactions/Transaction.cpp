/*
 * Builds transactions and converts them to and from JSON. A new one gets its storage key from the
 * tournament, number and internal id; a stored one is read member by member, with stricter checks
 * for whole numbers and for the kind of each change. Reading also keeps the whole JSON in source,
 * and writing starts from it, so members unknown to this code survive a round trip.
 */
#include "engine/transactions/Transaction.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

constexpr char kRecordName[] = "Transaction";

// Timestamps and numbers are JavaScript numbers: whole, and exact up to 2^53.
std::int64_t readWholeNumber(const Json& json, const char* key) {
    const FieldPath path(kRecordName, key);
    const auto found = json.find(key);
    // An absent member and a null one fail alike; there is no default for a required number.
    if (found == json.end() || found->is_null()) path.fail("is missing");
    constexpr double kLargestExact = 9007199254740992.0;
    if (found->is_number_integer() || found->is_number_unsigned()) {
        const double number = found->get<double>();
        if (std::fabs(number) <= kLargestExact) return found->get<std::int64_t>();
    } else if (found->is_number_float()) {
        // A whole float such as 3.0 is read as 3, while 3.5, an infinity or a value beyond 2^53
        // ends in the failure below.
        const double number = found->get<double>();
        if (std::isfinite(number) && std::floor(number) == number && std::fabs(number) <= kLargestExact)
            return static_cast<std::int64_t>(number);
    }
    path.fail("must be a whole number");
}

void requireChangeKinds(const std::vector<Json>& changes) {
    for (std::size_t index = 0; index < changes.size(); ++index) {
        // The index goes into the error path, so a bad change can be found in a long list. The
        // kind's text itself is not checked here.
        const auto kind = changes[index].find("change");
        if (kind == changes[index].end() || !kind->is_string())
            FieldPath(kRecordName, "changes").at(index).fail("must name its kind in a text `change`");
    }
}

// Absent values stay absent; one stored as null stays null.
template <class T>
void setOptional(Json& json, const char* key, const std::optional<T>& value) {
    if (value) {
        // Writing null for an absent value would change a stored record that never had the member.
        json[key] = *value;
    } else if (json.contains(key) && !json[key].is_null()) {
        json.erase(key);
    }
}

}  // namespace

std::string transactionKey(const TournamentId& tournamentId, std::int64_t number, const std::string& internalId) {
    // Number 42 becomes 0000000042, so the keys of one tournament sort by number as text up to ten
    // digits. The longest 64-bit value takes 20 characters, which fits.
    char digits[24];
    std::snprintf(digits, sizeof digits, "%010lld", static_cast<long long>(number));
    return tournamentId.str() + ":" + digits + ":" + internalId;
}

Transaction Transaction::cut(TournamentId tournamentId, std::int64_t timestamp, std::vector<Json> changes,
                             std::int64_t number, std::optional<std::string> basedOn, std::string name,
                             std::string internalId) {
    Transaction transaction;
    // The key is made before tournamentId and internalId are moved from; afterwards their contents
    // could not be relied on.
    transaction.id = transactionKey(tournamentId, number, internalId);
    transaction.tournamentId = std::move(tournamentId);
    transaction.timestamp = timestamp;
    transaction.changes = std::move(changes);
    transaction.format = kTransactionFormat;
    transaction.number = number;
    transaction.basedOn = std::move(basedOn);
    transaction.name = std::move(name);
    transaction.internalId = std::move(internalId);
    return transaction;
}

Transaction Transaction::fromJson(const Json& json) {
    const FieldReader reader(json, kRecordName);
    Transaction transaction;
    transaction.tournamentId = reader.get<TournamentId>("tournamentId");
    transaction.timestamp = readWholeNumber(json, "timestamp");
    transaction.changes = reader.get<std::vector<Json>>("changes");
    requireChangeKinds(transaction.changes);
    transaction.format = reader.getOptional<int>("format");
    transaction.number = readWholeNumber(json, "number");
    transaction.basedOn = reader.getOptional<std::string>("basedOn");
    transaction.name = reader.getOptional<std::string>("name");
    transaction.internalId = reader.getOptional<std::string>("internalId");
    transaction.id = reader.getOptional<std::string>("_id");
    transaction.source = json;
    return transaction;
}

Json Transaction::toJson() const {
    Json json = source;
    json["tournamentId"] = tournamentId.str();
    json["timestamp"] = timestamp;
    json["changes"] = changes;
    setOptional(json, "format", format);
    json["number"] = number;
    // Unlike the optional members, basedOn is written even when absent, as null, so the first
    // transaction of a chain shows it.
    json["basedOn"] = basedOn ? Json(*basedOn) : Json(nullptr);
    setOptional(json, "name", name);
    setOptional(json, "internalId", internalId);
    setOptional(json, "_id", id);
    return json;
}

}  // namespace qor

/*
 * Maps a pre-registration to and from JSON through one field table, so both directions use the
 * same keys.
 */
#include "engine/records/PreRegistration.h"

#include <tuple>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

// A new stored member needs an entry here as well as in the struct; the key "_id" belongs to the
// member id.
constexpr auto kPreRegistrationFields = std::make_tuple(
    field("_id", &PreRegistration::id), field("entryId", &PreRegistration::entryId),
    field("playerIds", &PreRegistration::playerIds), field("tournamentId", &PreRegistration::tournamentId),
    field("disciplineId", &PreRegistration::disciplineId), field("order", &PreRegistration::order),
    field("entryMeta", &PreRegistration::entryMeta));

}  // namespace

PreRegistration PreRegistration::fromJson(const Json& json) {
    return readRecord<PreRegistration>(json, "PreRegistration", kPreRegistrationFields);
}

Json PreRegistration::toJson() const {
    return writeRecord(*this, kPreRegistrationFields);
}

}  // namespace qor

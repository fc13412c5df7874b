/*
 * Converts entry fee payments and the shorter payment flags to and from JSON, each through its own
 * field table.
 */
#include "engine/records/EntryFeePayment.h"

#include <tuple>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

// All members are required, so a record without `paid` is refused and not taken as unpaid.
constexpr auto kPaymentFields =
    std::make_tuple(field("_id", &EntryFeePayment::id), field("tournamentId", &EntryFeePayment::tournamentId),
                    field("disciplineId", &EntryFeePayment::disciplineId),
                    field("playerId", &EntryFeePayment::playerId), field("paid", &EntryFeePayment::paid));

// A flag names no player or tournament; whoever handles it must know these from elsewhere.
constexpr auto kFlagFields =
    std::make_tuple(field("disciplineId", &PaymentFlag::disciplineId), field("paid", &PaymentFlag::paid));

}  // namespace

EntryFeePayment EntryFeePayment::fromJson(const Json& json) {
    return readRecord<EntryFeePayment>(json, "EntryFeePayment", kPaymentFields);
}

Json EntryFeePayment::toJson() const {
    return writeRecord(*this, kPaymentFields);
}

PaymentFlag PaymentFlag::fromJson(const Json& json) {
    return readRecord<PaymentFlag>(json, "PaymentFlag", kFlagFields);
}

Json PaymentFlag::toJson() const {
    return writeRecord(*this, kFlagFields);
}

}  // namespace qor

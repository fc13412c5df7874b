#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qor::store {

// Epoch milliseconds of an ISO-8601 time as records hold them
// ("2024-04-27T14:20:00.772Z"): a date, optionally a time of day with or
// without seconds and fraction, and "Z", an offset such as "+02:00", or
// nothing (read as UTC). Nothing for any other text.
std::optional<std::int64_t> parseIsoTime(std::string_view text);

}  // namespace qor::store

#pragma once

#include <cstddef>
#include <cstdint>

namespace qor::importing {

// A file is refused beyond these, so that a damaged or hostile one cannot
// keep the import busy for long: assigning entries takes time that grows with
// the square of their number.
inline constexpr std::size_t kMaxListItems = 10000;

// Times in milliseconds from 1970 up to the end of year 9999, the range an ISO text holds.
inline constexpr std::int64_t kMaxTimeMs = 253402300799999;

}  // namespace qor::importing

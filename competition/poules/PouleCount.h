#pragma once

#include <cstdint>

namespace qor {

// Whether n entries fill ceil(n / 4) poules of 3 or 4 entries each: every
// n from 3 on except 5.
bool isValidPouleCount(std::int64_t n);

}  // namespace qor

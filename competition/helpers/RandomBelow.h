#pragma once

#include <cstdint>

#include "engine/ids/RandomSource.h"

namespace qor {

// A uniform whole number in [0, bound) from the random source. Four bytes make
// a little-endian word; words at or above the largest multiple of bound are
// drawn again, so no number is favoured and every build reads the same bytes
// the same way. A bound of 1 reads nothing.
std::uint32_t randomBelow(RandomSource& random, std::uint32_t bound);

}  // namespace qor

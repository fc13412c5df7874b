#include "competition/poules/PouleCount.h"

namespace qor {

bool isValidPouleCount(std::int64_t n) {
    if (n < 3) return false;
    const std::int64_t poules = (n + 3) / 4;
    // Each poule may lack at most one entry of the four.
    return poules * 4 - n <= poules;
}

}  // namespace qor

#pragma once

#include <vector>

#include "competition/modes/Schedule.h"
#include "engine/ids/IdKinds.h"

namespace qor {

// The snake-draw weight of each entry from its bucket: 0 in the first bucket,
// 2 in the second, 1 in none (every entry when there is no bucket metadata).
std::vector<int> snakeDrawWeights(const std::vector<EntryId>& entries, const BucketMeta& bucketMeta);

}  // namespace qor

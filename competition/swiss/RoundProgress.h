#pragma once

#include <cstddef>

#include "competition/modes/Schedule.h"

namespace qor::swiss {

// The last complete round and the partly drawn current one, -1 for none. A
// round is complete once it holds a match for every two entries.
struct RoundProgress {
    int last = -1;
    int current = -1;

    // The round a new draw fills: the partial one, else the one after the last.
    int drawingIndex() const { return current >= 0 ? current : last + 1; }
};

RoundProgress getLastAndCurrentRound(std::size_t entryCount, const Schedule& rounds);

}  // namespace qor::swiss

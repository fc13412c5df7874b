#pragma once

#include "competition/modes/Schedule.h"
#include "competition/standings/GroupRounds.h"

namespace qor {

// A group's stored rounds as a mode sees them: the sides of each match and its winner.
struct StoredSchedule {
    Schedule rounds;
    Winners winners;
};

StoredSchedule storedSchedule(const standings::GroupRounds& rounds);

}  // namespace qor

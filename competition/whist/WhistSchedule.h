#pragma once

#include <vector>

namespace qor {

enum class WhistScheduleType { Cyclical, Direct };

// The stored table for one player count: positions are 0-based indexes into
// the player list, read two by two into teams. A cyclical table is one round
// read again at every rotation of the list; a direct table is the whole schedule.
struct WhistSchedule {
    WhistScheduleType type;
    std::vector<int> positions;
};

}  // namespace qor

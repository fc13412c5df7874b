#pragma once

#include <string>
#include <vector>

#include "competition/modes/Schedule.h"
#include "engine/records/Entry.h"
#include "engine/records/StageOptions.h"

namespace qor {

// One group to create from a seed: a poule, or a bracket group.
struct GroupSeed {
    std::string name{};
    std::string tournamentMode{};
    StageOptions options{};
    Seed seed{};
    std::vector<Entry> newEntries{};
};

}  // namespace qor

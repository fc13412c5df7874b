#pragma once

#include <vector>

#include "engine/records/Match.h"
#include "engine/records/Round.h"

namespace qor::standings {

struct GroupRound {
    Round round;
    std::vector<Match> matches;  // by order
};

// A group's rounds by index.
using GroupRounds = std::vector<GroupRound>;

}  // namespace qor::standings

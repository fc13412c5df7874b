#pragma once

#include "engine/records/StageOptions.h"

namespace qor {

// The stage options a drawn-partner draw reads.
struct DypDrawOptions {
    int teamSize = 1;
    bool preventByes = false;

    static DypDrawOptions from(const StageOptions& options) {
        return {options.numPlayersPerTeam.value_or(1), options.preventByes.value_or(false)};
    }
};

}  // namespace qor

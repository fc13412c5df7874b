#pragma once

#include <optional>
#include <string>

#include "competition/helpers/PairingStyle.h"
#include "competition/seeding/EntrySeedingMode.h"
#include "engine/reader/ReaderOptions.h"
#include "engine/records/StageOptions.h"

namespace qor {

// What a new stage (or a bracket group) is seeded from: which rows of the
// source stage, how they form teams, and how they are placed.
struct SeedRequest {
    std::string mode{};              // the mode of the stage being seeded
    StageStandingsFilter source{};   // a discipline and/or a group of the source stage
    std::optional<int> fromPlace{};  // 1-based, inclusive, counted across the groups rank by rank
    std::optional<int> toPlace{};
    bool createTeams = false;  // teams of options.numPlayersPerTeam
    PairingStyle teamSeedingMode = PairingStyle::FirstWithSecond;
    EntrySeedingMode entrySeedingMode = EntrySeedingMode::Normal;
    StageOptions options{};  // the options of the stage being seeded
    std::string name{};
};

}  // namespace qor

#pragma once

#include <vector>

#include "competition/standings/StandingsColumnInfo.h"
#include "engine/records/StandingsConfig.h"
#include "engine/records/StandingsRow.h"

namespace qor {

// The rules before and after the columns: rows with matches first (seeding
// asks for it), active before deactivated (hideRemoved), playing before paused
// (hidePaused).
struct StandingsSortRules {
    bool matchesFirst = false;
    bool hideRemoved = false;
    bool hidePaused = false;
};

// Sorts in place by: the rules above; the sorted columns in their order
// (descending, reversed columns ascending); rows without a final result
// first; head-to-head between the two rows; start index; entry id.
void sortStandingsRows(std::vector<StandingsRow>& rows, const StandingsSortRules& rules,
                       const std::vector<StandingsColumnInfo>& columns);

// The stage's configuration without the matches-first rule.
void sortStandings(std::vector<StandingsRow>& rows, const StandingsConfig& config,
                   const std::vector<StandingsColumnInfo>& selectedColumns);

}  // namespace qor

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "competition/standings/GroupRounds.h"
#include "competition/standings/StandingStats.h"
#include "competition/standings/StandingsRules.h"

namespace qor::standings {

struct PlacedRow {
    std::string entryId;
    StandingStats* stats;
};

// Sets result and finalResult of the rows of a bracket mode (elimination,
// lord_have_mercy, double_elimination, direct_playoffs, poules). Rows of
// direct playoffs and poules that hold no place take their prelimResult, not
// final. Other modes leave the rows as they are.
void applyBracketPlaces(std::string_view mode, const GroupRounds& rounds, const StandingsRules& rules,
                        const std::vector<PlacedRow>& rows);

}  // namespace qor::standings

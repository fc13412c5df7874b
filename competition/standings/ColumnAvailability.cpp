/*
 * Decides by column id whether a standings column applies, testing the mode for some columns and
 * the match configurations derived from the options for others.
 */
#include "competition/standings/ColumnAvailability.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "competition/standings/StandingsRules.h"

namespace qor {
namespace {

bool isOneOf(std::string_view id, std::initializer_list<std::string_view> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool isColumnAvailable(std::string_view columnId, std::string_view mode, const StageOptions& options) {
    const standings::StandingsRules rules = standings::StandingsRules::of(options);
    const auto& configurations = rules.matchConfigurations;
    if (columnId == "lives") return mode == "last_one_standing";
    if (columnId == "correctedPointsPerMatch") return mode == "monster_dyp";
    if (isOneOf(columnId, {"goals", "goalsDiff", "goalsIn"})) {
        // One encounter without quick entry is enough to keep the goal columns: of two
        // configurations, both must be quick entry to hide them. An empty list would hide them as
        // well, since all_of is then true.
        return !std::all_of(configurations.begin(), configurations.end(),
                            [](const MatchConfiguration& configuration) { return configuration.quickEntry; });
    }
    if (isOneOf(columnId, {"setsDiff", "setsWon", "setsLost"})) {
        return std::any_of(configurations.begin(), configurations.end(),
                           [](const MatchConfiguration& configuration) { return configuration.numSets > 1; });
    }
    if (isOneOf(columnId, {"encounterDiff", "encounterWon", "encounterLost"})) return rules.hasMatchConfiguration;
    // Any id not named above, even an unknown one, counts as available.
    return true;
}

}  // namespace qor

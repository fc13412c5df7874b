/*
 * Checks a result encounter by encounter against the stage's configurations and stops at the first
 * that fails. Within an encounter the order matters: completeness comes first, because the later
 * tests read the scores directly.
 */
#include "competition/results/ResultValidation.h"

#include <algorithm>

#include "competition/results/Scores.h"

namespace qor {
namespace {

bool isComplete(const SetScore& set) {
    return readScore(set[0]).has_value() && readScore(set[1]).has_value();
}

// Needs a complete set, since both scores are dereferenced.
bool isLevel(const SetScore& set) {
    return *set[0] == *set[1];
}

bool isValidEncounter(const EncounterResult& sets, bool strict, const MatchConfiguration& configuration) {
    if (!std::all_of(sets.begin(), sets.end(), isComplete)) return false;
    const bool levelAllowed = !strict && configuration.draw;
    if (!levelAllowed && std::any_of(sets.begin(), sets.end(), isLevel)) return false;
    if (levelAllowed) return sets.size() == static_cast<std::size_t>(configuration.numSets);
    const auto leftWon = std::count_if(sets.begin(), sets.end(), [](const SetScore& set) { return *set[0] > *set[1]; });
    // Level sets were refused above, so each set not won by the left was won by the right. With
    // numSets 2, 2-1 passes, while 1-1, 2-2 and 3-0 fail.
    const auto rightWon = static_cast<std::ptrdiff_t>(sets.size()) - leftWon;
    // Both sides at numSets would make a level match in a result that allows none.
    return (leftWon == configuration.numSets) != (rightWon == configuration.numSets);
}

}  // namespace

bool isValidResult(const std::vector<EncounterResult>& encounters, bool strict, const StageOptions& options) {
    const std::vector<MatchConfiguration> configurations = matchConfigurationsOf(options);
    if (encounters.size() != configurations.size()) return false;
    for (std::size_t k = 0; k < encounters.size(); ++k) {
        if (!isValidEncounter(encounters[k], strict, configurations[k])) return false;
    }
    return true;
}

}  // namespace qor

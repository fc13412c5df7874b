/*
 * Makes up set scores for a bye from the match configurations, one encounter for each, switching
 * the favoured side from one encounter to the next.
 */
#include "competition/standings/ByeEncounters.h"

#include "competition/standings/Rounding.h"

namespace qor::standings {
namespace {

EncounterResult byeEncounter(const MatchConfiguration& configuration, bool mirrored) {
    const int full = configuration.numPoints;
    // Dividing by 2.0 keeps the fraction for rounding: 7 points give 4, where integer division
    // would give 3.
    const int half = static_cast<int>(roundHalfUp(configuration.numPoints / 2.0));
    const auto set = [mirrored](int byeSide, int other) {
        return mirrored ? SetScore{other, byeSide} : SetScore{byeSide, other};
    };
    EncounterResult sets;
    for (int won = 0; won < configuration.numSets; ++won) sets.push_back(set(full, half));
    // Three sets give 3 won and 2 lost at 7 points: 7:4 three times, then 4:7 twice. A single set
    // adds no lost one.
    if (configuration.numSets >= 2) {
        const int lost = static_cast<int>(roundHalfUp(configuration.numSets / 2.0));
        for (int each = 0; each < lost; ++each) sets.push_back(set(half, full));
    }
    return sets;
}

}  // namespace

std::vector<EncounterResult> byeEncounters(const StandingsRules& rules) {
    std::vector<EncounterResult> encounters;
    for (std::size_t k = 0; k < rules.matchConfigurations.size(); ++k) {
        encounters.push_back(byeEncounter(rules.matchConfigurations[k], k % 2 == 1));
    }
    return encounters;
}

}  // namespace qor::standings

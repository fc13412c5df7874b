/*
 * Tells whether the typed sets of an encounter are too few, enough or too many, by set count when
 * draws are allowed and by sets won otherwise.
 */
#include "competition/results/EncounterInputState.h"

#include "competition/results/Scores.h"

namespace qor {

EncounterInput encounterInputState(const EncounterResult& sets, const MatchConfiguration& configuration) {
    const auto needed = static_cast<std::size_t>(configuration.numSets);
    if (configuration.draw) {
        if (sets.size() == needed) return EncounterInput::Complete;
        return sets.size() < needed ? EncounterInput::MoreSetsNeeded : EncounterInput::TooManySets;
    }
    std::size_t left = 0;
    std::size_t right = 0;
    for (const SetScore& set : sets) {
        // Tested before the set is counted: with numSets 2, a side that won the first two sets
        // makes any third set one too many.
        if (left >= needed || right >= needed) return EncounterInput::TooManySets;
        if (readScore(set[0]).value_or(0) > readScore(set[1]).value_or(0)) {
            ++left;
        } else {
            ++right;
        }
    }
    return left < needed && right < needed ? EncounterInput::MoreSetsNeeded : EncounterInput::Complete;
}

}  // namespace qor

/*
 * Turns a stage's optional settings into plain values for the standings computation and looks up
 * match configurations by encounter.
 */
#include "competition/standings/StandingsRules.h"

namespace qor::standings {

// An option that is set wins even when it is 0 or false; only a missing one takes the default. The
// defaults are dereferenced in either case, so StageOptions::defaults() must set each option named
// here.
StandingsRules StandingsRules::of(const StageOptions& options) {
    const StageOptions defaults = StageOptions::defaults();
    return StandingsRules{
        .pointsForWin = options.pointsForWin.value_or(*defaults.pointsForWin),
        .pointsForDraw = options.pointsForDraw.value_or(*defaults.pointsForDraw),
        .useCloseMatchRating = options.useCloseMatchRating.value_or(*defaults.useCloseMatchRating),
        .closeMatchDifference = options.closeMatchDifference.value_or(*defaults.closeMatchDifference),
        .closeMatchPointsWin = options.closeMatchPointsWin.value_or(*defaults.closeMatchPointsWin),
        .closeMatchPointsLoose = options.closeMatchPointsLoose.value_or(*defaults.closeMatchPointsLoose),
        .byeRating = options.byeRating.value_or(*defaults.byeRating),
        .maxLostMatches = options.maxLostMatches.value_or(*defaults.maxLostMatches),
        .eliminationThirdPlace = options.eliminationThirdPlace.value_or(*defaults.eliminationThirdPlace),
        .hasMatchConfiguration = options.hasMatchConfiguration.value_or(*defaults.hasMatchConfiguration),
        .matchConfigurations = options.matchConfigurations.value_or(*defaults.matchConfigurations),
    };
}

const MatchConfiguration& StandingsRules::configuration(std::size_t encounter) const {
    // Static, so the returned reference outlives the call; a reference into matchConfigurations
    // lasts only as long as these rules. With two configurations, encounter 1 gets the second and
    // encounter 2 the plain one.
    static const MatchConfiguration plain{};
    return encounter < matchConfigurations.size() ? matchConfigurations[encounter] : plain;
}

}  // namespace qor::standings

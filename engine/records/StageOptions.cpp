/*
 * Reads and writes stage options and the match configurations inside them, and supplies the
 * options a new stage starts with. Both types have a field table used for reading and writing
 * alike. A StageOptions member may be none, and fromJson does not call defaults(), so options that
 * were read are not completed with the values of a new stage here.
 */
#include "engine/records/StageOptions.h"

#include <tuple>

#include "engine/records/JsonFields.h"

namespace qor {
namespace {

// These members are not optional, unlike those of StageOptions: a configuration starts with 7
// points, 1 set and its flags false.
constexpr auto kMatchConfigurationFields = std::make_tuple(
    field("name", &MatchConfiguration::name), field("draw", &MatchConfiguration::draw),
    field("numPoints", &MatchConfiguration::numPoints), field("numSets", &MatchConfiguration::numSets),
    field("twoAhead", &MatchConfiguration::twoAhead), field("quickEntry", &MatchConfiguration::quickEntry));

// The keys are the stored spelling, closeMatchPointsLoose included, so a key renamed here would no
// longer match existing records.
constexpr auto kStageOptionsFields = std::make_tuple(
    field("pointsForWin", &StageOptions::pointsForWin), field("pointsForDraw", &StageOptions::pointsForDraw),
    field("courtsPerMatch", &StageOptions::courtsPerMatch), field("maxLostMatches", &StageOptions::maxLostMatches),
    field("byeRating", &StageOptions::byeRating), field("useCloseMatchRating", &StageOptions::useCloseMatchRating),
    field("closeMatchDifference", &StageOptions::closeMatchDifference),
    field("closeMatchPointsWin", &StageOptions::closeMatchPointsWin),
    field("closeMatchPointsLoose", &StageOptions::closeMatchPointsLoose),
    field("numPlayersPerTeam", &StageOptions::numPlayersPerTeam),
    field("hasMatchConfiguration", &StageOptions::hasMatchConfiguration),
    field("matchConfigurations", &StageOptions::matchConfigurations),
    field("eliminationThirdPlace", &StageOptions::eliminationThirdPlace),
    field("preventByes", &StageOptions::preventByes), field("preDrawMatches", &StageOptions::preDrawMatches),
    field("pairingStyle", &StageOptions::pairingStyle), field("randomizeEntries", &StageOptions::randomizeEntries),
    field("numRoundsPlanned", &StageOptions::numRoundsPlanned),
    field("minPlannedRounds", &StageOptions::minPlannedRounds),
    field("maxPlannedRounds", &StageOptions::maxPlannedRounds),
    field("bucketCategories", &StageOptions::bucketCategories));

}  // namespace

MatchConfiguration MatchConfiguration::fromJson(const Json& json) {
    return readRecord<MatchConfiguration>(json, "MatchConfiguration", kMatchConfigurationFields);
}

Json MatchConfiguration::toJson() const {
    return writeRecord(*this, kMatchConfigurationFields);
}

// Leaves numRoundsPlanned, minPlannedRounds, maxPlannedRounds and bucketCategories as none; the
// other options get a value.
StageOptions StageOptions::defaults() {
    // Designated initializers must follow the declaration order of the struct, so a new option
    // goes at its matching place. The single match configuration sets only its name and takes the
    // rest from its member initializers, which gives one encounter of 1 set and 7 points without a
    // draw.
    return StageOptions{
        .pointsForWin = 2,
        .pointsForDraw = 1,
        .courtsPerMatch = 1,
        .maxLostMatches = 3,
        .byeRating = false,
        .useCloseMatchRating = false,
        .closeMatchDifference = 1,
        .closeMatchPointsWin = 2,
        .closeMatchPointsLoose = 1,
        .numPlayersPerTeam = 1,
        .hasMatchConfiguration = false,
        .matchConfigurations = std::vector<MatchConfiguration>{MatchConfiguration{.name = "Default"}},
        .eliminationThirdPlace = true,
        .preventByes = false,
        .preDrawMatches = false,
        .pairingStyle = "monrad",
        .randomizeEntries = true,
    };
}

StageOptions StageOptions::fromJson(const Json& json) {
    return readRecord<StageOptions>(json, "StageOptions", kStageOptionsFields);
}

Json StageOptions::toJson() const {
    return writeRecord(*this, kStageOptionsFields);
}

}  // namespace qor

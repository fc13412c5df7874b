#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace qor {

// One encounter of a match.
struct MatchConfiguration {
    std::string name{};
    bool draw = false;
    int numPoints = 7;
    int numSets = 1;
    bool twoAhead = false;
    bool quickEntry = false;  // only the winner is entered, stored as 1:0
    Json source = Json::object();

    static MatchConfiguration fromJson(const Json& json);
    Json toJson() const;
};

// A bucket category of a stage; its members belong to the mode that uses buckets.
using BucketCategory = Json;

// Every member may be none: a group's options override its stage's key by key.
struct StageOptions {
    std::optional<double> pointsForWin{};
    std::optional<double> pointsForDraw{};
    std::optional<int> courtsPerMatch{};
    std::optional<int> maxLostMatches{};
    std::optional<bool> byeRating{};
    std::optional<bool> useCloseMatchRating{};
    std::optional<int> closeMatchDifference{};
    std::optional<double> closeMatchPointsWin{};
    std::optional<double> closeMatchPointsLoose{};
    std::optional<int> numPlayersPerTeam{};
    std::optional<bool> hasMatchConfiguration{};
    std::optional<std::vector<MatchConfiguration>> matchConfigurations{};
    std::optional<bool> eliminationThirdPlace{};
    std::optional<bool> preventByes{};
    std::optional<bool> preDrawMatches{};
    std::optional<std::string> pairingStyle{};  // "monrad" or "dutch"
    std::optional<bool> randomizeEntries{};
    std::optional<int> numRoundsPlanned{};
    std::optional<int> minPlannedRounds{};
    std::optional<int> maxPlannedRounds{};
    std::optional<std::vector<BucketCategory>> bucketCategories{};
    Json source = Json::object();

    // The options of a new stage.
    static StageOptions defaults();

    static StageOptions fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor

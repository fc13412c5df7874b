#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"

namespace qor {

// How many of something there are, how many are done, how many are left.
struct Progress {
    int total = 0;
    int finished = 0;
    int left = 0;

    // Left is never below 0.
    static Progress of(int total, int finished);
    Progress& operator+=(const Progress& other);

    friend bool operator==(const Progress&, const Progress&) = default;
};

// Durations and averages are in milliseconds; an expected end is an ISO time.
struct RoundStatistics {
    RoundId roundId{};
    std::optional<std::string> name{};  // a round-name key
    std::optional<Json> nameParams{};
    int index = 0;
    Progress matches{};
    double averageMatchDuration = 0;
    std::optional<std::string> expectedEndTime{};
    std::int64_t duration = 0;  // latest end to earliest start of its played matches

    Json toJson() const;
};

struct GroupStatistics {
    GroupId groupId{};
    std::string name{};
    Progress matches{};
    Progress rounds{};
    double averageMatchDuration = 0;
    double averageRoundDuration = 0;
    std::optional<std::string> expectedEndTime{};
    std::vector<RoundStatistics> roundStatistics{};

    Json toJson() const;
};

struct StatisticsDiscipline {
    DisciplineId id{};
    std::string name{};
    std::string shortName{};
};

struct StageStatistics {
    StageId stageId{};
    std::string name{};
    Progress groups{};
    Progress rounds{};
    Progress matches{};
    double averageMatchDuration = 0;
    double averageRoundDuration = 0;
    std::optional<std::string> expectedEndTime{};
    std::vector<GroupStatistics> groupStatistics{};
    std::vector<StatisticsDiscipline> disciplines{};

    Json toJson() const;
};

struct TournamentStatistics {
    TournamentId tournamentId{};
    Progress stages{};
    Progress groups{};
    Progress rounds{};
    Progress matches{};
    double averageMatchDuration = 0;
    double averageRoundDuration = 0;
    std::optional<std::string> expectedEndTime{};
    std::vector<StageStatistics> stageStatistics{};

    Json toJson() const;
};

}  // namespace qor

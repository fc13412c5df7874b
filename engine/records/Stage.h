/*
 * Describes a stage of a tournament: its state, its mode and the settings for its matches and
 * standings table. The enum and its text table belong together, as the texts stand for the states
 * in JSON.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/EnumTexts.h"
#include "engine/records/StageOptions.h"
#include "engine/records/StandingsConfig.h"

namespace qor {

enum class StageState { Planned, Ready, GroupCreation, Running, Finished, Cancelled };

template <>
struct EnumTexts<StageState> {
    // Keep the size equal to the number of states: with 5 pairs in an array of 6 the code still
    // compiles, and the last pair becomes Planned with an empty text.
    static constexpr std::array<std::pair<StageState, std::string_view>, 6> items{{
        {StageState::Planned, "planned"},
        {StageState::Ready, "ready"},
        {StageState::GroupCreation, "group-creation"},
        {StageState::Running, "running"},
        {StageState::Finished, "finished"},
        {StageState::Cancelled, "cancelled"},
    }};
};

struct Stage {
    StageId id{};
    TournamentId tournamentId{};
    std::vector<DisciplineId> disciplineIds{};
    int order = 0;
    std::string name{};
    StageState state = StageState::Planned;
    std::string tournamentMode{};  // a mode key
    StageOptions options{};
    StandingsConfig standingsConfig{};
    Json source = Json::object();

    static Stage fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor

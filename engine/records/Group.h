/*
 * Defines a group of a stage, its states and the texts those states have in JSON. Reading and
 * writing go through the text table, so a state is usable in records only when it is listed there.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/EnumTexts.h"
#include "engine/records/StageOptions.h"

namespace qor {

enum class GroupState { Planned, Ready, Running, Finished, Cancelled };

template <>
struct EnumTexts<GroupState> {
    // A state added to the enum needs a pair here and a larger array size; without the pair
    // `toString` throws and reading refuses its text.
    static constexpr std::array<std::pair<GroupState, std::string_view>, 5> items{{
        {GroupState::Planned, "planned"},
        {GroupState::Ready, "ready"},
        {GroupState::Running, "running"},
        {GroupState::Finished, "finished"},
        {GroupState::Cancelled, "cancelled"},
    }};
};

struct Group {
    GroupId id{};
    TournamentId tournamentId{};
    std::vector<DisciplineId> disciplineIds{};
    StageId stageId{};
    int order = 0;
    std::optional<std::string> name{};  // may be a translation key
    // The default applies to groups built in code; JSON must name a state.
    GroupState state = GroupState::Planned;
    std::optional<std::string> tournamentMode{};  // overrides the stage's mode
    std::optional<StageOptions> options{};        // overrides the stage's options key by key
    // None and false differ when written: none removes the key, false is stored.
    std::optional<bool> noNewRoundPossible{};
    Json source = Json::object();

    static Group fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor

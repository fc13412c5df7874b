#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/EnumTexts.h"

namespace qor {

// What kind of entry plays a discipline.
enum class EntryType { Single, Dyp, MonsterDyp, Byp, TeamName };

template <>
struct EnumTexts<EntryType> {
    static constexpr std::array<std::pair<EntryType, std::string_view>, 5> items{{
        {EntryType::Single, "single"},
        {EntryType::Dyp, "dyp"},
        {EntryType::MonsterDyp, "monster_dyp"},
        {EntryType::Byp, "byp"},
        {EntryType::TeamName, "team_name"},
    }};
};

// The wizard's members (rules, playerCategoryRestriction, requiredPlayerCategories)
// stay in `source` unchanged; only the series format is read.
struct Discipline {
    DisciplineId id{};
    TournamentId tournamentId{};
    int order = 0;
    std::string name{};
    std::string shortName{};
    EntryType entryType = EntryType::Single;
    std::optional<bool> finished{};
    std::optional<int> preRegistrationLimit{};
    std::optional<std::string> seriesFormat{};  // "orvl-challenger" marks a challenger discipline
    Json source = Json::object();

    static Discipline fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor

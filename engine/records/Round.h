#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/EnumTexts.h"

namespace qor {

// Round names and their parameters: Finals {denominator: 1 final, 2 semi-finals, ...},
// WinnerBracket, LoserBracket and PouleRound {index}, DirectPlayoffsPlace {winner, loser}.
enum class RoundName {
    Finals,
    ThirdPlace,
    BaseRound,
    WinnerBracket,
    LoserBracket,
    DirectPlayoffsPlace,
    PouleRound,
    Barrage
};

template <>
struct EnumTexts<RoundName> {
    static constexpr std::array<std::pair<RoundName, std::string_view>, 8> items{{
        {RoundName::Finals, "FINALS"},
        {RoundName::ThirdPlace, "THIRD_PLACE"},
        {RoundName::BaseRound, "BASE_ROUND"},
        {RoundName::WinnerBracket, "WINNER_BRACKET"},
        {RoundName::LoserBracket, "LOSER_BRACKET"},
        {RoundName::DirectPlayoffsPlace, "DIRECT_PLAYOFFS_PLACE"},
        {RoundName::PouleRound, "POULE_ROUND"},
        {RoundName::Barrage, "BARRAGE"},
    }};
};

struct Round {
    RoundId id{};
    TournamentId tournamentId{};
    StageId stageId{};
    GroupId groupId{};
    int groupOrder = 0;
    int order = 0;
    int index = 0;                     // round number inside the group as the mode counts it
    std::optional<RoundName> name{};   // none: shown by its number index + 1
    std::optional<Json> nameParams{};  // a record
    Json source = Json::object();

    static Round fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/EntrySlot.h"
#include "engine/records/EnumTexts.h"

namespace qor {

enum class MatchState { Open, Planned, Running, Paused, Played, Bye, Skipped, Incomplete };

template <>
struct EnumTexts<MatchState> {
    static constexpr std::array<std::pair<MatchState, std::string_view>, 8> items{{
        {MatchState::Open, "open"},
        {MatchState::Planned, "planned"},
        {MatchState::Running, "running"},
        {MatchState::Paused, "paused"},
        {MatchState::Played, "played"},
        {MatchState::Bye, "bye"},
        {MatchState::Skipped, "skipped"},
        {MatchState::Incomplete, "incomplete"},
    }};
};

// One side of a match: an empty place (null), an entry id (text), or the
// players of a team drawn for this match only (a list, whose places may be empty).
using MatchSide = std::variant<std::monostate, EntryId, std::vector<EntrySlot>>;

// False for an empty place, an empty id, and a drawn team with no or missing players.
bool isCompleteSide(const MatchSide& side);

// A new match: a bye with at most one side, incomplete while a side or a
// member of a drawn team is missing, otherwise open.
MatchState initialMatchState(const std::vector<MatchSide>& entries);

// Drawing a match again keeps planned, running and played; otherwise as new.
MatchState redrawnMatchState(MatchState current, const std::vector<MatchSide>& entries);

// [left score, right score]; a score is none while not entered.
using SetScore = std::array<std::optional<int>, 2>;
using EncounterResult = std::vector<SetScore>;

struct Match {
    MatchId id{};
    TournamentId tournamentId{};
    StageId stageId{};
    GroupId groupId{};
    RoundId roundId{};
    int roundOrder = 0;
    int order = 0;
    std::vector<MatchSide> entries{};  // left first
    std::vector<EntryId> entryIds{};   // every entry of both sides and a team's members
    MatchState state = MatchState::Open;
    std::vector<EncounterResult> encounters{};  // one per match configuration
    std::optional<std::array<int, 2>> points{};
    std::optional<int> winner{};  // 0 left, 1 right, -1 draw
    std::optional<bool> draw{};
    std::optional<std::string> startTime{};
    std::optional<std::string> endTime{};
    std::vector<std::vector<EntryId>> confirmations{};  // one per encounter
    bool adminConfirmation = false;
    std::optional<bool> isLiveResult{};
    std::optional<std::vector<CourtId>> courts{};
    Json source = Json::object();

    static Match fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor

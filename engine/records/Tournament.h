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

namespace qor {

enum class TournamentState { Planned, PreRegistration, CheckIn, Ready, Running, Finished };

template <>
struct EnumTexts<TournamentState> {
    static constexpr std::array<std::pair<TournamentState, std::string_view>, 6> items{{
        {TournamentState::Planned, "planned"},
        {TournamentState::PreRegistration, "pre-registration"},
        {TournamentState::CheckIn, "check-in"},
        {TournamentState::Ready, "ready"},
        {TournamentState::Running, "running"},
        {TournamentState::Finished, "finished"},
    }};
};

// The tournament's settings. An open record: options are merged key by key and
// the setup form stores keys the engine does not read, so the members stay JSON.
// The accessors give the creation default for an absent key.
struct TournamentOptions {
    Json values = Json::object();

    static TournamentOptions defaults();
    // Fails with RecordFormatError when a known key has the wrong type.
    static TournamentOptions fromJson(const Json& json);
    Json toJson() const { return values; }

    bool tvxAppEnabled() const;
    bool appCheckInAllowed() const;
    bool disableSingleDisciplineCheckInMode() const;
    bool shareOnResultPage() const;
    bool multiDisciplineTournament() const;
    std::string matchAnnouncement() const;  // "automatic" or "manual"
    std::string activeMatchSize() const;
    bool longMatchIndicatorEnabled() const;
    int longMatchIndicatorThreshold() const;  // minutes
    bool preRegistration() const;
    std::optional<std::string> preRegistrationInfo() const;
    bool preRegistrationPublicWaitlist() const;
    std::optional<bool> automaticallyOpenEntryFeeDialog() const;
};

struct Tournament {
    TournamentId id{};
    std::optional<std::string> code{};
    std::string sport{};
    std::string name{};
    std::string description{};
    std::string startTime{};
    std::string endTime{};
    TournamentState state = TournamentState::Planned;
    std::optional<std::string> stateDetail{};
    bool entryFee = false;
    std::optional<std::string> entryFeeCurrency{};
    std::optional<std::string> seriesId{};
    std::optional<std::string> locationId{};
    std::optional<std::string> ownerId{};
    std::vector<std::string> adminIds{};
    std::optional<std::string> wizzard{};
    int numTablesPlanned = 1;
    TournamentOptions options{};
    std::string createdAt{};
    std::string updatedAt{};
    Json source = Json::object();

    // A new tournament with the creation defaults; times are ISO texts in UTC.
    // No planned courts (0) is stored as 1.
    static Tournament create(TournamentId id, std::string sport, const std::string& nowIso, int numTablesPlanned = 1);

    static Tournament fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/ActiveMatch.h"
#include "engine/records/Court.h"
#include "engine/records/Discipline.h"
#include "engine/records/Entry.h"
#include "engine/records/EntryAssignment.h"
#include "engine/records/EntryFeePayment.h"
#include "engine/records/Group.h"
#include "engine/records/Match.h"
#include "engine/records/PreRegistration.h"
#include "engine/records/Reannouncement.h"
#include "engine/records/Round.h"
#include "engine/records/Stage.h"
#include "engine/records/StandingsRow.h"
#include "engine/records/Tournament.h"

namespace qor {

inline constexpr int kDumpFormatVersion = 2;

// The whole store, list by list, with the position in the transaction log it
// was taken at. A display window builds its replica from it and follows the
// transactions after that position. Lists that a dump read from elsewhere
// lacks stay none, and are written back as they came.
struct TournamentDump {
    TournamentId tournamentId{};
    std::int64_t transactionNumber = -1;     // -1: no transaction yet
    std::int64_t transactionTimestamp = -1;  // -1: no transaction yet
    std::optional<std::string> transactionInternalId{};
    std::optional<std::string> appVersion{};
    std::optional<int> formatVersion{};
    std::optional<std::string> sport{};
    std::optional<std::string> exportDate{};  // ISO text
    std::optional<std::vector<Tournament>> tournaments{};
    std::optional<std::vector<Discipline>> disciplines{};
    std::optional<std::vector<Stage>> stages{};
    std::optional<std::vector<Group>> groups{};
    std::optional<std::vector<Entry>> entries{};
    std::optional<std::vector<EntryAssignment>> entryRelations{};
    std::optional<std::vector<PreRegistration>> preRegistrations{};
    std::optional<std::vector<Round>> rounds{};
    std::optional<std::vector<Match>> matches{};
    std::optional<std::vector<StandingsRow>> standings{};
    std::optional<std::vector<Court>> courts{};
    std::optional<std::vector<CourtAssignment>> courtAssignments{};
    std::optional<std::vector<ActiveMatch>> activeMatches{};
    std::optional<std::vector<Reannouncement>> reannouncements{};
    std::optional<std::vector<EntryFeePayment>> entryFeePayments{};
    Json source = Json::object();

    // Fails with RecordFormatError when a member or a record has the wrong form.
    static TournamentDump fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor

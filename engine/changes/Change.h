#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/records/EnumTexts.h"

namespace qor {

enum class ChangeKind {
    AddTournament,
    UpdateTournament,
    UpdateTournamentOptions,
    AddDiscipline,
    UpdateDiscipline,
    RemoveDiscipline,
    MarkDisciplinesPaid,
    AddStage,
    UpdateStage,
    RemoveStage,
    AddGroup,
    UpdateGroup,
    RemoveGroup,
    RemoveGroupData,
    AddRound,
    UpdateRound,
    RemoveRound,
    AddMatches,
    UpdateMatch,
    RemoveMatches,
    PlanMatches,
    AnnounceMatches,
    UnannounceMatches,
    UnplanMatches,
    AddEntry,
    AddEntries,
    RemoveEntry,
    MarkEntry,
    PauseEntry,
    UnpauseEntry,
    DeactivateEntry,
    ReactivateEntry,
    AssignEntries,
    UpdateEntryAssignments,
    UnassignEntries,
    UpdateCheckInOrder,
    UpdateDrawOrder,
    MoveEntryToDiscipline,
    UpdateEntryBuckets,
    ReplaceEntryInDiscipline,
    AddPreRegistration,
    RemovePreRegistration,
    UpdatePreRegistrationOrder,
    UpdatePreRegistrationBuckets,
    AddCourts,
    SaveCourts,
    RemoveCourts,
    SaveCourtAssignments,
    AddActiveMatches,
    RemoveActiveMatches,
    RemoveActiveMatchesFromDiscipline,
    AddReannouncement,
    ClearReannouncements,
    UpdateStandings,
    RemoveStandings,
};

inline constexpr std::size_t kChangeKindCount = 55;

template <>
struct EnumTexts<ChangeKind> {
    static constexpr std::array<std::pair<ChangeKind, std::string_view>, kChangeKindCount> items{{
        {ChangeKind::AddTournament, "ADD_TOURNAMENT"},
        {ChangeKind::UpdateTournament, "UPDATE_TOURNAMENT"},
        {ChangeKind::UpdateTournamentOptions, "UPDATE_TOURNAMENT_OPTIONS"},
        {ChangeKind::AddDiscipline, "ADD_DISCIPLINE"},
        {ChangeKind::UpdateDiscipline, "UPDATE_DISCIPLINE"},
        {ChangeKind::RemoveDiscipline, "REMOVE_DISCIPLINE"},
        {ChangeKind::MarkDisciplinesPaid, "MARK_DISCIPLINES_PAID"},
        {ChangeKind::AddStage, "ADD_STAGE"},
        {ChangeKind::UpdateStage, "UPDATE_STAGE"},
        {ChangeKind::RemoveStage, "REMOVE_STAGE"},
        {ChangeKind::AddGroup, "ADD_GROUP"},
        {ChangeKind::UpdateGroup, "UPDATE_GROUP"},
        {ChangeKind::RemoveGroup, "REMOVE_GROUP"},
        {ChangeKind::RemoveGroupData, "REMOVE_GROUP_DATA"},
        {ChangeKind::AddRound, "ADD_ROUND"},
        {ChangeKind::UpdateRound, "UPDATE_ROUND"},
        {ChangeKind::RemoveRound, "REMOVE_ROUND"},
        {ChangeKind::AddMatches, "ADD_MATCHES"},
        {ChangeKind::UpdateMatch, "UPDATE_MATCH"},
        {ChangeKind::RemoveMatches, "REMOVE_MATCHES"},
        {ChangeKind::PlanMatches, "PLAN_MATCHES"},
        {ChangeKind::AnnounceMatches, "ANNOUNCE_MATCHES"},
        {ChangeKind::UnannounceMatches, "UNANNOUNCE_MATCHES"},
        {ChangeKind::UnplanMatches, "UNPLAN_MATCHES"},
        {ChangeKind::AddEntry, "ADD_ENTRY"},
        {ChangeKind::AddEntries, "ADD_ENTRIES"},
        {ChangeKind::RemoveEntry, "REMOVE_ENTRY"},
        {ChangeKind::MarkEntry, "MARK_ENTRY"},
        {ChangeKind::PauseEntry, "PAUSE_ENTRY"},
        {ChangeKind::UnpauseEntry, "UNPAUSE_ENTRY"},
        {ChangeKind::DeactivateEntry, "DEACTIVATE_ENTRY"},
        {ChangeKind::ReactivateEntry, "REACTIVATE_ENTRY"},
        {ChangeKind::AssignEntries, "ASSIGN_ENTRIES"},
        {ChangeKind::UpdateEntryAssignments, "UPDATE_ENTRY_ASSIGNMENTS"},
        {ChangeKind::UnassignEntries, "UNASSIGN_ENTRIES"},
        {ChangeKind::UpdateCheckInOrder, "UPDATE_CHECK_IN_ORDER"},
        {ChangeKind::UpdateDrawOrder, "UPDATE_DRAW_ORDER"},
        {ChangeKind::MoveEntryToDiscipline, "MOVE_ENTRY_TO_DISCIPLINE"},
        {ChangeKind::UpdateEntryBuckets, "UPDATE_ENTRY_BUCKETS"},
        {ChangeKind::ReplaceEntryInDiscipline, "REPLACE_ENTRY_IN_DISCIPLINE"},
        {ChangeKind::AddPreRegistration, "ADD_PRE_REGISTRATION"},
        {ChangeKind::RemovePreRegistration, "REMOVE_PRE_REGISTRATION"},
        {ChangeKind::UpdatePreRegistrationOrder, "UPDATE_PRE_REGISTRATION_ORDER"},
        {ChangeKind::UpdatePreRegistrationBuckets, "UPDATE_PRE_REGISTRATION_BUCKETS"},
        {ChangeKind::AddCourts, "ADD_COURTS"},
        {ChangeKind::SaveCourts, "SAVE_COURTS"},
        {ChangeKind::RemoveCourts, "REMOVE_COURTS"},
        {ChangeKind::SaveCourtAssignments, "SAVE_COURT_ASSIGNMENTS"},
        {ChangeKind::AddActiveMatches, "ADD_ACTIVE_MATCHES"},
        {ChangeKind::RemoveActiveMatches, "REMOVE_ACTIVE_MATCHES"},
        {ChangeKind::RemoveActiveMatchesFromDiscipline, "REMOVE_ACTIVE_MATCHES_FROM_DISCIPLINE"},
        {ChangeKind::AddReannouncement, "ADD_REANNOUNCEMENT"},
        {ChangeKind::ClearReannouncements, "CLEAR_REANNOUNCEMENTS"},
        {ChangeKind::UpdateStandings, "UPDATE_STANDINGS"},
        {ChangeKind::RemoveStandings, "REMOVE_STANDINGS"},
    }};
};

// "ADD_TOURNAMENT" ... as stored in a change's `change` member.
std::string changeKindName(ChangeKind kind);
// Fails with RecordFormatError "Unknown change kind: <text>".
ChangeKind parseChangeKind(std::string_view text);

// Standings are recomputed from the other changes, so their changes never
// enter a transaction.
bool isTransient(ChangeKind kind);

// The kind's field names in the order they are stored.
const std::vector<std::string_view>& changeFields(ChangeKind kind);

// One recorded change of a tournament: its kind and its fields as JSON.
// Stored and exchanged texts are hashed and synchronised byte for byte, so
// toJson writes the kind's fields in their fixed order (a field without a value
// is left out), then members this code does not know (from older texts, in
// their order), then `change`, then `transient` for the transient kinds.
struct Change {
    ChangeKind kind = ChangeKind::AddTournament;
    Json fields = Json::object();

    Json toJson() const;
    // Takes what toJson writes; absent fields are tolerated (the appliers
    // decide what they need). Fails with RecordFormatError for a value that is
    // not a record or names no known kind.
    static Change fromJson(const Json& json);

    friend bool operator==(const Change&, const Change&) = default;
};

}  // namespace qor

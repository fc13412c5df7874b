/*
 * Converts changes between their in-memory form and the JSON that is stored and exchanged. A table
 * of field names per kind fixes the order in which toJson writes; fromJson keeps whatever fields
 * it finds, so unknown members survive a round trip. The kind and the transient mark are kept out
 * of the fields when reading and are derived from the kind when writing. The enum, its texts and
 * the field table must therefore be extended together.
 */
#include "engine/changes/Change.h"

#include <algorithm>

#include "engine/records/JsonFields.h"
#include "engine/records/RecordFormatError.h"

namespace qor {
namespace {

using FieldNames = std::vector<std::string_view>;

// Both names are reserved: a field of the same name would be dropped on reading and on writing.
constexpr std::string_view kKindMember = "change";
constexpr std::string_view kTransientMember = "transient";

// Usable as an array index because the enumerators carry no explicit values and so count up from
// 0: AddTournament is 0, UpdateTournament is 1.
std::size_t indexOf(ChangeKind kind) {
    return static_cast<std::size_t>(kind);
}

// Lists the fields of each kind in stored order. Reordering the names within a row changes the
// written text and with it any hash over that text. The views point at string literals, which live
// as long as the program.
std::array<FieldNames, kChangeKindCount> buildFieldTable() {
    const std::pair<ChangeKind, FieldNames> rows[] = {
        {ChangeKind::AddTournament, {"tournament"}},
        {ChangeKind::UpdateTournament, {"tournamentId", "tournament"}},
        {ChangeKind::UpdateTournamentOptions, {"tournamentId", "options"}},
        {ChangeKind::AddDiscipline, {"discipline"}},
        {ChangeKind::UpdateDiscipline, {"disciplineId", "discipline"}},
        {ChangeKind::RemoveDiscipline, {"disciplineId"}},
        {ChangeKind::MarkDisciplinesPaid, {"playerId", "paymentFlags"}},
        {ChangeKind::AddStage, {"stage"}},
        {ChangeKind::UpdateStage, {"stageId", "stage"}},
        {ChangeKind::RemoveStage, {"stageId"}},
        {ChangeKind::AddGroup, {"group"}},
        {ChangeKind::UpdateGroup, {"groupId", "group"}},
        {ChangeKind::RemoveGroup, {"groupId"}},
        {ChangeKind::RemoveGroupData, {"groupId"}},
        {ChangeKind::AddRound, {"round"}},
        {ChangeKind::UpdateRound, {"roundId", "round"}},
        {ChangeKind::RemoveRound, {"roundId"}},
        {ChangeKind::AddMatches, {"matches"}},
        {ChangeKind::UpdateMatch, {"matchId", "match"}},
        {ChangeKind::RemoveMatches, {"matchIds"}},
        {ChangeKind::PlanMatches, {"matchIds"}},
        {ChangeKind::AnnounceMatches, {"matchIds", "startTime"}},
        {ChangeKind::UnannounceMatches, {"matchIds"}},
        {ChangeKind::UnplanMatches, {"matchIds"}},
        {ChangeKind::AddEntry, {"entry"}},
        {ChangeKind::AddEntries, {"entries"}},
        {ChangeKind::RemoveEntry, {"entryId"}},
        {ChangeKind::MarkEntry, {"entryId", "color", "isPublic", "glow"}},
        {ChangeKind::PauseEntry, {"entryId"}},
        {ChangeKind::UnpauseEntry, {"entryId"}},
        {ChangeKind::DeactivateEntry, {"entryId", "disciplineId"}},
        {ChangeKind::ReactivateEntry, {"entryId", "disciplineId"}},
        {ChangeKind::AssignEntries,
         {"entryIds", "tournamentId", "disciplineId", "stageId", "groupId", "replaceOrder", "meta"}},
        {ChangeKind::UpdateEntryAssignments, {"entryIds", "stageId", "groupId", "replaceOrder"}},
        {ChangeKind::UnassignEntries, {"entryIds", "disciplineId"}},
        {ChangeKind::UpdateCheckInOrder, {"entryIds", "disciplineId", "stageId"}},
        {ChangeKind::UpdateDrawOrder, {"groupId", "entryIds"}},
        {ChangeKind::MoveEntryToDiscipline,
         {"entryId", "fromDisciplineId", "fromStageId", "toDisciplineId", "toStageId", "groupId"}},
        {ChangeKind::UpdateEntryBuckets, {"entryId", "disciplineId", "stageId", "bucketAssignments"}},
        {ChangeKind::ReplaceEntryInDiscipline, {"disciplineId", "stageIds", "oldEntryId", "newEntryId"}},
        {ChangeKind::AddPreRegistration, {"entryIds", "tournamentId", "disciplineId", "order", "meta"}},
        {ChangeKind::RemovePreRegistration, {"entryIds", "disciplineId"}},
        {ChangeKind::UpdatePreRegistrationOrder, {"entryIds", "disciplineId"}},
        {ChangeKind::UpdatePreRegistrationBuckets, {"entryId", "disciplineId", "bucketAssignments"}},
        {ChangeKind::AddCourts, {"courts"}},
        {ChangeKind::SaveCourts, {"courts"}},
        {ChangeKind::RemoveCourts, {"courtIds"}},
        {ChangeKind::SaveCourtAssignments, {"assignments"}},
        {ChangeKind::AddActiveMatches, {"activeMatches"}},
        {ChangeKind::RemoveActiveMatches, {"courtIds"}},
        {ChangeKind::RemoveActiveMatchesFromDiscipline, {"disciplineId"}},
        {ChangeKind::AddReannouncement, {"entryId", "matchId", "time"}},
        {ChangeKind::ClearReannouncements, {"entryId", "matchId"}},
        {ChangeKind::UpdateStandings, {"standings"}},
        {ChangeKind::RemoveStandings, {"standingIds"}},
    };
    std::array<FieldNames, kChangeKindCount> table;
    // Rows are placed by kind, so their order here does not matter. A kind without a row keeps an
    // empty list, which the compiler does not report; its fields would then be written as unknown
    // ones, in whatever order they were set.
    for (const auto& row : rows) table[indexOf(row.first)] = row.second;
    return table;
}

bool isKindOrTransientMember(std::string_view key) {
    return key == kKindMember || key == kTransientMember;
}

}  // namespace

std::string changeKindName(ChangeKind kind) {
    return toString(kind);
}

ChangeKind parseChangeKind(std::string_view text) {
    const std::optional<ChangeKind> kind = parseEnum<ChangeKind>(text);
    // An unknown kind is refused rather than skipped, since a log with a change left out would
    // replay to a different state.
    if (!kind) throw RecordFormatError("Unknown change kind: " + std::string(text));
    return *kind;
}

bool isTransient(ChangeKind kind) {
    return kind == ChangeKind::UpdateStandings || kind == ChangeKind::RemoveStandings;
}

const std::vector<std::string_view>& changeFields(ChangeKind kind) {
    // Built on first use and then shared, so the returned reference stays valid until the program
    // ends.
    static const std::array<FieldNames, kChangeKindCount> table = buildFieldTable();
    // The index is not checked, so the kind must be a real enumerator and kChangeKindCount must
    // cover them all.
    return table[indexOf(kind)];
}

Json Change::toJson() const {
    const FieldNames& known = changeFields(kind);
    Json json = Json::object();
    // Walks the known names, not the fields, so the order of setting them has no effect: an
    // UpdateRound filled with round, note, roundId comes out as roundId, round, note, change.
    for (const std::string_view name : known) {
        const auto found = fields.find(std::string(name));
        // Only an absent field is left out; one that is present with null is written as null.
        if (found != fields.end()) json[std::string(name)] = *found;
    }
    for (const auto& member : fields.items()) {
        const std::string& key = member.key();
        const bool isKnown = std::find(known.begin(), known.end(), key) != known.end();
        // Skipping the reserved names keeps a stray `change` among the fields from being written
        // early, which would fix its position ahead of the members that follow.
        if (!isKnown && !isKindOrTransientMember(key)) json[key] = member.value();
    }
    json[std::string(kKindMember)] = changeKindName(kind);
    // The member is written only when true; for other kinds it is absent rather than false, which
    // would alter the text.
    if (isTransient(kind)) json[std::string(kTransientMember)] = true;
    return json;
}

Change Change::fromJson(const Json& json) {
    const FieldReader reader(json, "Change");
    // The kind is read first, so a text without a usable kind fails before any field is copied.
    Change change{.kind = parseChangeKind(reader.get<std::string>(kKindMember)), .fields = Json::object()};
    for (const auto& member : json.items()) {
        // A stored transient mark is not kept: toJson decides it again from the kind, so a wrong
        // mark in the input does not survive.
        if (!isKindOrTransientMember(member.key())) change.fields[member.key()] = member.value();
    }
    return change;
}

}  // namespace qor

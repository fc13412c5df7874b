/*
 * Turns typed arguments into Change values, each a kind plus a JSON object of named fields. A
 * builder starts a temporary ChangeOf with its kind, chains one with() call per argument and
 * returns, at which point the collected Change is copied out. The builders touch no database and
 * share no state, so calls do not depend on one another. The key strings are a contract with the
 * appliers, which fetch the same names through a FieldReader: a key renamed on one side only makes
 * a required field fail and an optional one look absent.
 */
#include "engine/changes/ChangeBuilders.h"

#include <string_view>

#include "engine/records/JsonFields.h"

namespace qor::changes {
namespace {

// Collects a change's fields; the change's JSON puts them in their fixed order.
class ChangeOf {
public:
    // The fields start as an empty JSON object rather than null, so with() can add members by key
    // straight away.
    explicit ChangeOf(ChangeKind kind) : change_{.kind = kind, .fields = Json::object()} {}

    // Handles values that are always present. JsonField<T> is picked from the static type of the
    // argument, so a new argument type needs a JsonField that can write it.
    template <class T>
    ChangeOf& with(std::string_view key, const T& value) {
        // Assigning by key means that a second with() for the same key would replace the first
        // value.
        change_.fields[std::string(key)] = JsonField<T>::write(value);
        return *this;
    }

    // Chosen over the general template for an optional argument because it is the more specialised
    // of the two.
    template <class T>
    ChangeOf& with(std::string_view key, const std::optional<T>& value) {
        // This tests whether a value is present, not what it is: an optional holding false or 0 is
        // still written, while an empty one adds no key at all. The inner call passes the bare T
        // and so lands in the general overload.
        if (value) with(key, *value);
        return *this;
    }

    // Implicit, so that a builder can return the whole chain as a Change. with() returns a
    // reference to a temporary that dies at the end of the full expression; copying here, inside
    // the return statement, is what makes the result outlive it. Do not keep the reference from a
    // chain for later use.
    operator Change() const { return change_; }

private:
    Change change_;
};

}  // namespace

Change addTournament(const Tournament& tournament) {
    return ChangeOf(ChangeKind::AddTournament).with("tournament", tournament);
}

// The id travels beside the partial under its own key, so the target is known even when the
// partial does not mention it.
Change updateTournament(const TournamentId& tournamentId, const Json& partial) {
    return ChangeOf(ChangeKind::UpdateTournament).with("tournamentId", tournamentId).with("tournament", partial);
}

// Carries the options under "options", not "tournament", so a reader of UpdateTournament fields
// would not find them.
Change updateTournamentOptions(const TournamentId& tournamentId, const Json& options) {
    return ChangeOf(ChangeKind::UpdateTournamentOptions).with("tournamentId", tournamentId).with("options", options);
}

Change addDiscipline(const Discipline& discipline) {
    return ChangeOf(ChangeKind::AddDiscipline).with("discipline", discipline);
}

Change updateDiscipline(const DisciplineId& disciplineId, const Json& partial) {
    // AddDiscipline stores a full record under "discipline", while here the same key holds a
    // partial. The kind tells the applier whether to read a Discipline or plain Json.
    return ChangeOf(ChangeKind::UpdateDiscipline).with("disciplineId", disciplineId).with("discipline", partial);
}

// The id is enough, because the appliers look up what hangs on the discipline when the change is
// applied. Entries, court assignments and active matches each react to this one kind.
Change removeDiscipline(const DisciplineId& disciplineId) {
    return ChangeOf(ChangeKind::RemoveDiscipline).with("disciplineId", disciplineId);
}

// The id has the type EntryId but is written as "playerId", unlike the "entryId" key of the entry
// builders.
Change markDisciplinesPaid(const EntryId& playerId, const std::vector<PaymentFlag>& paymentFlags) {
    return ChangeOf(ChangeKind::MarkDisciplinesPaid).with("playerId", playerId).with("paymentFlags", paymentFlags);
}

Change addStage(const Stage& stage) {
    return ChangeOf(ChangeKind::AddStage).with("stage", stage);
}

Change updateStage(const StageId& stageId, const Json& partial) {
    return ChangeOf(ChangeKind::UpdateStage).with("stageId", stageId).with("stage", partial);
}

Change removeStage(const StageId& stageId) {
    return ChangeOf(ChangeKind::RemoveStage).with("stageId", stageId);
}

Change addGroup(const Group& group) {
    return ChangeOf(ChangeKind::AddGroup).with("group", group);
}

Change updateGroup(const GroupId& groupId, const Json& partial) {
    return ChangeOf(ChangeKind::UpdateGroup).with("groupId", groupId).with("group", partial);
}

// Has the same single field as removeGroupData but another kind, and the kind decides the effect:
// this one makes entries and court assignments leave the group.
Change removeGroup(const GroupId& groupId) {
    return ChangeOf(ChangeKind::RemoveGroup).with("groupId", groupId);
}

// The active matches of the group are removed on this kind, not on RemoveGroup.
Change removeGroupData(const GroupId& groupId) {
    return ChangeOf(ChangeKind::RemoveGroupData).with("groupId", groupId);
}

Change addRound(const Round& round) {
    return ChangeOf(ChangeKind::AddRound).with("round", round);
}

Change updateRound(const RoundId& roundId, const Json& partial) {
    return ChangeOf(ChangeKind::UpdateRound).with("roundId", roundId).with("round", partial);
}

Change removeRound(const RoundId& roundId) {
    return ChangeOf(ChangeKind::RemoveRound).with("roundId", roundId);
}

// The vector becomes one list in one change. An empty vector still writes the key, with an empty
// list, since only an empty optional is left out.
Change addMatches(const std::vector<Match>& matches) {
    return ChangeOf(ChangeKind::AddMatches).with("matches", matches);
}

Change updateMatch(const MatchId& matchId, const Json& partial) {
    return ChangeOf(ChangeKind::UpdateMatch).with("matchId", matchId).with("match", partial);
}

Change removeMatches(const std::vector<MatchId>& matchIds) {
    return ChangeOf(ChangeKind::RemoveMatches).with("matchIds", matchIds);
}

Change planMatches(const std::vector<MatchId>& matchIds) {
    return ChangeOf(ChangeKind::PlanMatches).with("matchIds", matchIds);
}

// The start time is stored next to the ids, once for the whole list. The active match applier
// reads just the ids and sets its announced flag from the kind.
Change announceMatches(const std::vector<MatchId>& matchIds, const std::string& startTime) {
    return ChangeOf(ChangeKind::AnnounceMatches).with("matchIds", matchIds).with("startTime", startTime);
}

// Needs no flag in the fields: the applier derives announced = false from the kind.
Change unannounceMatches(const std::vector<MatchId>& matchIds) {
    return ChangeOf(ChangeKind::UnannounceMatches).with("matchIds", matchIds);
}

Change unplanMatches(const std::vector<MatchId>& matchIds) {
    return ChangeOf(ChangeKind::UnplanMatches).with("matchIds", matchIds);
}

Change addEntry(const Entry& entry) {
    return ChangeOf(ChangeKind::AddEntry).with("entry", entry);
}

Change addEntries(const std::vector<Entry>& entries) {
    return ChangeOf(ChangeKind::AddEntries).with("entries", entries);
}

Change removeEntry(const EntryId& entryId) {
    return ChangeOf(ChangeKind::RemoveEntry).with("entryId", entryId);
}

// With no color, isPublic = true and no glow, the fields are entryId and isPublic. The entries
// applier then reads an empty color, true, and false for the missing glow. Leaving out a flag
// therefore has the same effect as passing false; it does not mean "keep the current value".
Change markEntry(const EntryId& entryId, const std::optional<std::string>& color, std::optional<bool> isPublic,
                 std::optional<bool> glow) {
    return ChangeOf(ChangeKind::MarkEntry)
        .with("entryId", entryId)
        .with("color", color)
        .with("isPublic", isPublic)
        .with("glow", glow);
}

Change pauseEntry(const EntryId& entryId) {
    return ChangeOf(ChangeKind::PauseEntry).with("entryId", entryId);
}

Change unpauseEntry(const EntryId& entryId) {
    return ChangeOf(ChangeKind::UnpauseEntry).with("entryId", entryId);
}

Change deactivateEntry(const EntryId& entryId, const DisciplineId& disciplineId) {
    return ChangeOf(ChangeKind::DeactivateEntry).with("entryId", entryId).with("disciplineId", disciplineId);
}

Change reactivateEntry(const EntryId& entryId, const DisciplineId& disciplineId) {
    return ChangeOf(ChangeKind::ReactivateEntry).with("entryId", entryId).with("disciplineId", disciplineId);
}

// groupId and meta may be absent from the result, whereas replaceOrder is a plain bool and is
// written even when false.
Change assignEntries(const std::vector<EntryId>& entryIds, const TournamentId& tournamentId,
                     const DisciplineId& disciplineId, const StageId& stageId, const std::optional<GroupId>& groupId,
                     bool replaceOrder, const std::optional<EntryMeta>& meta) {
    return ChangeOf(ChangeKind::AssignEntries)
        .with("entryIds", entryIds)
        .with("tournamentId", tournamentId)
        .with("disciplineId", disciplineId)
        .with("stageId", stageId)
        .with("groupId", groupId)
        .with("replaceOrder", replaceOrder)
        .with("meta", meta);
}

// Carries no discipline: the stage and the entry ids are what the applier passes on to find the
// assignments.
Change updateEntryAssignments(const std::vector<EntryId>& entryIds, const StageId& stageId,
                              const std::optional<GroupId>& groupId, bool replaceOrder) {
    return ChangeOf(ChangeKind::UpdateEntryAssignments)
        .with("entryIds", entryIds)
        .with("stageId", stageId)
        .with("groupId", groupId)
        .with("replaceOrder", replaceOrder);
}

Change unassignEntries(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId) {
    return ChangeOf(ChangeKind::UnassignEntries).with("entryIds", entryIds).with("disciplineId", disciplineId);
}

// The ids form a JSON list, which keeps their sequence, so the caller's order is what reaches the
// store.
Change updateCheckInOrder(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId,
                          const StageId& stageId) {
    return ChangeOf(ChangeKind::UpdateCheckInOrder)
        .with("entryIds", entryIds)
        .with("disciplineId", disciplineId)
        .with("stageId", stageId);
}

// Scoped by the group alone; neither stage nor discipline is recorded.
Change updateDrawOrder(const GroupId& groupId, const std::vector<EntryId>& entryIds) {
    return ChangeOf(ChangeKind::UpdateDrawOrder).with("groupId", groupId).with("entryIds", entryIds);
}

// Source and target are recorded in full, so the applier need not look up where the entry was.
// There is a single groupId with no from/to pair, and it is left out when empty.
Change moveEntryToDiscipline(const EntryId& entryId, const DisciplineId& fromDisciplineId, const StageId& fromStageId,
                             const DisciplineId& toDisciplineId, const StageId& toStageId,
                             const std::optional<GroupId>& groupId) {
    return ChangeOf(ChangeKind::MoveEntryToDiscipline)
        .with("entryId", entryId)
        .with("fromDisciplineId", fromDisciplineId)
        .with("fromStageId", fromStageId)
        .with("toDisciplineId", toDisciplineId)
        .with("toStageId", toStageId)
        .with("groupId", groupId);
}

Change updateEntryBuckets(const EntryId& entryId, const DisciplineId& disciplineId, const StageId& stageId,
                          const std::vector<BucketAssignment>& bucketAssignments) {
    return ChangeOf(ChangeKind::UpdateEntryBuckets)
        .with("entryId", entryId)
        .with("disciplineId", disciplineId)
        .with("stageId", stageId)
        .with("bucketAssignments", bucketAssignments);
}

// Two appliers share this change and read different parts of it: active matches use stageIds with
// the two entry ids, entries use disciplineId with the two entry ids. All four fields are needed.
Change replaceEntryInDiscipline(const DisciplineId& disciplineId, const std::vector<StageId>& stageIds,
                                const EntryId& oldEntryId, const EntryId& newEntryId) {
    return ChangeOf(ChangeKind::ReplaceEntryInDiscipline)
        .with("disciplineId", disciplineId)
        .with("stageIds", stageIds)
        .with("oldEntryId", oldEntryId)
        .with("newEntryId", newEntryId);
}

// An order of 0 is a value and is written; only an empty optional leaves the key out. No stage is
// recorded here, unlike in assignEntries.
Change addPreRegistration(const std::vector<EntryId>& entryIds, const TournamentId& tournamentId,
                          const DisciplineId& disciplineId, std::optional<int> order,
                          const std::optional<EntryMeta>& meta) {
    return ChangeOf(ChangeKind::AddPreRegistration)
        .with("entryIds", entryIds)
        .with("tournamentId", tournamentId)
        .with("disciplineId", disciplineId)
        .with("order", order)
        .with("meta", meta);
}

Change removePreRegistration(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId) {
    return ChangeOf(ChangeKind::RemovePreRegistration).with("entryIds", entryIds).with("disciplineId", disciplineId);
}

Change updatePreRegistrationOrder(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId) {
    return ChangeOf(ChangeKind::UpdatePreRegistrationOrder)
        .with("entryIds", entryIds)
        .with("disciplineId", disciplineId);
}

// Differs from updateEntryBuckets by having no stageId.
Change updatePreRegistrationBuckets(const EntryId& entryId, const DisciplineId& disciplineId,
                                    const std::vector<BucketAssignment>& bucketAssignments) {
    return ChangeOf(ChangeKind::UpdatePreRegistrationBuckets)
        .with("entryId", entryId)
        .with("disciplineId", disciplineId)
        .with("bucketAssignments", bucketAssignments);
}

Change addCourts(const std::vector<Court>& courts) {
    return ChangeOf(ChangeKind::AddCourts).with("courts", courts);
}

// Produces the same fields as addCourts, and the courts applier handles both kinds with one call;
// the kinds stay distinct in the change itself.
Change saveCourts(const std::vector<Court>& courts) {
    return ChangeOf(ChangeKind::SaveCourts).with("courts", courts);
}

Change removeCourts(const std::vector<CourtId>& courtIds) {
    return ChangeOf(ChangeKind::RemoveCourts).with("courtIds", courtIds);
}

Change saveCourtAssignments(const std::vector<CourtAssignment>& assignments) {
    return ChangeOf(ChangeKind::SaveCourtAssignments).with("assignments", assignments);
}

Change addActiveMatches(const std::vector<ActiveMatch>& activeMatches) {
    return ChangeOf(ChangeKind::AddActiveMatches).with("activeMatches", activeMatches);
}

// Selects by court, not by match: the key is "courtIds", the same as in removeCourts, which lets
// the applier treat both kinds alike.
Change removeActiveMatches(const std::vector<CourtId>& courtIds) {
    return ChangeOf(ChangeKind::RemoveActiveMatches).with("courtIds", courtIds);
}

// Records the discipline only. The applier turns it into stage ids when the change is applied, so
// the outcome depends on the stages stored at that moment.
Change removeActiveMatchesFromDiscipline(const DisciplineId& disciplineId) {
    return ChangeOf(ChangeKind::RemoveActiveMatchesFromDiscipline).with("disciplineId", disciplineId);
}

Change addReannouncement(const EntryId& entryId, const MatchId& matchId, const std::string& time) {
    return ChangeOf(ChangeKind::AddReannouncement).with("entryId", entryId).with("matchId", matchId).with("time", time);
}

Change clearReannouncements(const EntryId& entryId, const MatchId& matchId) {
    return ChangeOf(ChangeKind::ClearReannouncements).with("entryId", entryId).with("matchId", matchId);
}

Change updateStandings(const std::vector<StandingsRow>& standings) {
    return ChangeOf(ChangeKind::UpdateStandings).with("standings", standings);
}

// These ids are plain strings, so the compiler cannot catch an id of another sort passed as text.
Change removeStandings(const std::vector<std::string>& standingIds) {
    return ChangeOf(ChangeKind::RemoveStandings).with("standingIds", standingIds);
}

}  // namespace qor::changes

/*
 * Declares the functions through which typed records and ids become Change values. Building a
 * change alters nothing in the store; the effect comes when the change is handed to the appliers,
 * which pick the kinds they handle and read the fields back as typed values. A new builder
 * therefore needs a matching ChangeKind and an applier that reads the same field names.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/changes/Change.h"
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
#include "engine/records/Round.h"
#include "engine/records/Stage.h"
#include "engine/records/StandingsRow.h"
#include "engine/records/Tournament.h"

// One builder per change kind, named after it. Records are written as their
// JSON; partial records are merged by the appliers as given (null clears a
// field). An optional argument without a value is left out of the change.
namespace qor::changes {

Change addTournament(const Tournament& tournament);
// The partial is untyped Json, so the compiler does not check its member names or types against
// the record.
Change updateTournament(const TournamentId& tournamentId, const Json& partial);
Change updateTournamentOptions(const TournamentId& tournamentId, const Json& options);

Change addDiscipline(const Discipline& discipline);
Change updateDiscipline(const DisciplineId& disciplineId, const Json& partial);
// Several appliers act on this one change. Active matches are found through the discipline's
// stages, so that step needs the stages still in the store.
Change removeDiscipline(const DisciplineId& disciplineId);
// playerId is an EntryId, not an id type of its own.
Change markDisciplinesPaid(const EntryId& playerId, const std::vector<PaymentFlag>& paymentFlags);

Change addStage(const Stage& stage);
Change updateStage(const StageId& stageId, const Json& partial);
Change removeStage(const StageId& stageId);

Change addGroup(const Group& group);
Change updateGroup(const GroupId& groupId, const Json& partial);
// Entries leave the group but stay assigned to its stage. Active matches of the group are not
// touched by this kind; removeGroupData covers them.
Change removeGroup(const GroupId& groupId);
Change removeGroupData(const GroupId& groupId);

Change addRound(const Round& round);
Change updateRound(const RoundId& roundId, const Json& partial);
Change removeRound(const RoundId& roundId);

Change addMatches(const std::vector<Match>& matches);
Change updateMatch(const MatchId& matchId, const Json& partial);
// Also removes the active matches that belong to these matches.
Change removeMatches(const std::vector<MatchId>& matchIds);
Change planMatches(const std::vector<MatchId>& matchIds);
// startTime: an ISO text.
Change announceMatches(const std::vector<MatchId>& matchIds, const std::string& startTime);
// Sets the announced flag of the active matches back to false; the active matches themselves stay.
Change unannounceMatches(const std::vector<MatchId>& matchIds);
Change unplanMatches(const std::vector<MatchId>& matchIds);

Change addEntry(const Entry& entry);
Change addEntries(const std::vector<Entry>& entries);
Change removeEntry(const EntryId& entryId);
// No colour removes the mark.
Change markEntry(const EntryId& entryId, const std::optional<std::string>& color, std::optional<bool> isPublic,
                 std::optional<bool> glow);
Change pauseEntry(const EntryId& entryId);
Change unpauseEntry(const EntryId& entryId);
// Limited to one discipline, whereas pauseEntry names only the entry.
Change deactivateEntry(const EntryId& entryId, const DisciplineId& disciplineId);
Change reactivateEntry(const EntryId& entryId, const DisciplineId& disciplineId);

// One change covers the whole list: all entries get the same tournament, discipline, stage, group
// and meta. For entries that need different targets, build separate changes.
Change assignEntries(const std::vector<EntryId>& entryIds, const TournamentId& tournamentId,
                     const DisciplineId& disciplineId, const StageId& stageId, const std::optional<GroupId>& groupId,
                     bool replaceOrder, const std::optional<EntryMeta>& meta);
// No group takes the entries out of their group.
Change updateEntryAssignments(const std::vector<EntryId>& entryIds, const StageId& stageId,
                              const std::optional<GroupId>& groupId, bool replaceOrder);
Change unassignEntries(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId);
// The sequence of entryIds matters, not just which ids it holds.
Change updateCheckInOrder(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId,
                          const StageId& stageId);
Change updateDrawOrder(const GroupId& groupId, const std::vector<EntryId>& entryIds);
// The from and to parameters have the same types, so swapped arguments compile. The order is
// source discipline, source stage, target discipline, target stage.
Change moveEntryToDiscipline(const EntryId& entryId, const DisciplineId& fromDisciplineId, const StageId& fromStageId,
                             const DisciplineId& toDisciplineId, const StageId& toStageId,
                             const std::optional<GroupId>& groupId);
Change updateEntryBuckets(const EntryId& entryId, const DisciplineId& disciplineId, const StageId& stageId,
                          const std::vector<BucketAssignment>& bucketAssignments);
// Pass the stages whose active matches should switch to the new entry; the applier uses this list
// as given and does not derive it from the discipline. The old entry comes before the new one, and
// both have the same type.
Change replaceEntryInDiscipline(const DisciplineId& disciplineId, const std::vector<StageId>& stageIds,
                                const EntryId& oldEntryId, const EntryId& newEntryId);

// Without an order or meta the key is missing from the change, which differs from a key holding 0
// or an empty record.
Change addPreRegistration(const std::vector<EntryId>& entryIds, const TournamentId& tournamentId,
                          const DisciplineId& disciplineId, std::optional<int> order,
                          const std::optional<EntryMeta>& meta);
Change removePreRegistration(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId);
Change updatePreRegistrationOrder(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId);
Change updatePreRegistrationBuckets(const EntryId& entryId, const DisciplineId& disciplineId,
                                    const std::vector<BucketAssignment>& bucketAssignments);

Change addCourts(const std::vector<Court>& courts);
// Applied exactly like addCourts.
Change saveCourts(const std::vector<Court>& courts);
// Takes the active matches on these courts away too, as removeActiveMatches does for the same ids.
Change removeCourts(const std::vector<CourtId>& courtIds);
Change saveCourtAssignments(const std::vector<CourtAssignment>& assignments);

Change addActiveMatches(const std::vector<ActiveMatch>& activeMatches);
// Takes court ids, not match ids. The courts themselves remain.
Change removeActiveMatches(const std::vector<CourtId>& courtIds);
// Leaves the discipline itself in place; for active matches the effect equals that of
// removeDiscipline.
Change removeActiveMatchesFromDiscipline(const DisciplineId& disciplineId);

// time: an ISO text.
Change addReannouncement(const EntryId& entryId, const MatchId& matchId, const std::string& time);
Change clearReannouncements(const EntryId& entryId, const MatchId& matchId);

Change updateStandings(const std::vector<StandingsRow>& standings);
Change removeStandings(const std::vector<std::string>& standingIds);

}  // namespace qor::changes

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Clock.h"
#include "engine/changes/Change.h"
#include "engine/ids/IdKinds.h"
#include "engine/ids/RandomSource.h"
#include "engine/json/Json.h"
#include "engine/log/Logger.h"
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
#include "engine/store/TournamentDatabase.h"
#include "engine/transactions/ChangeHandler.h"
#include "engine/writer/IdChecks.h"

namespace qor {

// The only way the engine changes a tournament's store. Each operation checks
// the ids it is given, then hands its changes to the change handler; it records
// all of them or, when it fails, none. Operations that create a record return
// it, update operations the record after the change. `fields` and `partial`
// are records of the kind's JSON members.
class TournamentWriter {
public:
    TournamentWriter(TournamentDatabase& database, ChangeHandler& handler, const Clock& clock, RandomSource& random);

    // Tournament.
    Tournament addTournament(const Tournament& tournament);
    Tournament updateTournament(const TournamentId& tournamentId, const Json& partial);
    // Records nothing when options has no key.
    Tournament updateTournamentOptions(const TournamentId& tournamentId, const Json& options);

    // Disciplines, stages, groups and rounds; new ones are placed after their siblings.
    Discipline addDiscipline(const TournamentId& tournamentId, const Json& fields);
    Discipline updateDiscipline(const DisciplineId& disciplineId, const Json& partial);
    void deleteDiscipline(const DisciplineId& disciplineId);
    Stage addStage(const TournamentId& tournamentId, const std::vector<DisciplineId>& disciplineIds,
                   const Json& fields);
    Stage updateStage(const StageId& stageId, const Json& partial);
    void removeStage(const StageId& stageId);
    Group addGroup(const TournamentId& tournamentId, const std::vector<DisciplineId>& disciplineIds,
                   const StageId& stageId, const Json& fields);
    Group updateGroup(const GroupId& groupId, const Json& partial);
    // The group's data first, then the group.
    void removeGroup(const GroupId& groupId);
    void removeGroupData(const GroupId& groupId);
    Round addRound(const TournamentId& tournamentId, const StageId& stageId, const GroupId& groupId, int groupOrder,
                   const Json& fields);
    Round updateRound(const RoundId& roundId, const Json& partial);
    // The round's matches first, then the round.
    void removeRound(const RoundId& roundId);

    // Matches. Each new match takes the round's next order unless it brings its own.
    std::vector<Match> addMatches(const TournamentId& tournamentId, const StageId& stageId, const GroupId& groupId,
                                  const RoundId& roundId, int roundOrder, const std::vector<Json>& matches);
    Match updateMatch(const MatchId& matchId, const Json& partial);
    // Each partial names its match by `_id`.
    std::vector<Match> updateMatches(const std::vector<Json>& partials);
    void removeMatches(const std::vector<MatchId>& matchIds);

    // Entries. Known ids are skipped; team members must be given or stored.
    void addEntry(const Entry& entry);
    void addEntries(const std::vector<Entry>& entries);
    // Adds the entries, then assigns those that fit the discipline to the stage
    // (else the discipline's first stage) after the others. Fails with
    // NoFittingEntryError, recording nothing, when entries are given and none fits.
    void addEntriesToDiscipline(const std::vector<Entry>& entries, const TournamentId& tournamentId,
                                const DisciplineId& disciplineId, const std::optional<StageId>& stageId = std::nullopt,
                                const std::optional<GroupId>& groupId = std::nullopt,
                                const std::optional<EntryMeta>& meta = std::nullopt);
    // Adds the entries, then pre-registers those that fit and are not pre-registered there yet.
    void addEntriesToDisciplinePreRegistration(const std::vector<Entry>& entries, const TournamentId& tournamentId,
                                               const DisciplineId& disciplineId,
                                               std::optional<int> order = std::nullopt,
                                               const std::optional<EntryMeta>& meta = std::nullopt);
    void assignEntries(const std::vector<EntryId>& entryIds, const TournamentId& tournamentId,
                       const DisciplineId& disciplineId, const StageId& stageId, const std::optional<GroupId>& groupId,
                       bool replaceOrder, const std::optional<EntryMeta>& meta = std::nullopt);
    void updateEntryAssignments(const std::vector<EntryId>& entryIds, const StageId& stageId,
                                const std::optional<GroupId>& groupId, bool replaceOrder);
    void unassignEntries(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId);
    void updateAssignmentOrder(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId,
                               const StageId& stageId);
    void updateDrawOrder(const GroupId& groupId, const std::vector<EntryId>& entryIds);
    void updateEntryBuckets(const EntryId& entryId, const DisciplineId& disciplineId, const StageId& stageId,
                            const std::vector<BucketAssignment>& bucketAssignments);
    void moveEntryToDiscipline(const EntryId& entryId, const DisciplineId& fromDisciplineId, const StageId& fromStageId,
                               const DisciplineId& toDisciplineId, const StageId& toStageId,
                               const std::optional<GroupId>& groupId);
    // In every stage of the discipline.
    void replaceEntryInDiscipline(const DisciplineId& disciplineId, const EntryId& oldEntryId,
                                  const EntryId& newEntryId);
    // A failure is written to the log and not passed on.
    void removeEntry(const EntryId& entryId);
    // Only for a stored entry.
    void markParticipant(const EntryId& entryId, const std::optional<std::string>& color, bool isPublic, bool glow);
    void pauseEntry(const EntryId& entryId);
    void unpauseEntry(const EntryId& entryId);
    void deactivateEntry(const EntryId& entryId, const DisciplineId& disciplineId);
    void reactivateEntry(const EntryId& entryId, const DisciplineId& disciplineId);
    void updatePreRegistrationBuckets(const EntryId& entryId, const DisciplineId& disciplineId,
                                      const std::vector<BucketAssignment>& bucketAssignments);
    void savePreRegistrationOrder(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId);
    void removePreRegistration(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId);
    // Records only the flags that differ from the stored payments.
    void markDisciplinesAsPaid(const TournamentId& tournamentId, const EntryId& playerId,
                               const std::vector<PaymentFlag>& paymentFlags);

    // Standings: the group's stored rows not given are removed, given rows that
    // are new or whose hash differs are saved.
    void updateStandings(const GroupId& groupId, const std::vector<StandingsRow>& rows);

    // Courts and the matches on them.
    void addCourts(const std::vector<Court>& courts);
    void saveCourts(const std::vector<Court>& courts);
    void removeCourts(const std::vector<CourtId>& courtIds);
    void saveCourtAssignments(const std::vector<CourtAssignment>& assignments);
    // Places the match on the court, then announces it or plans it.
    void addActiveMatch(const CourtId& courtId, const MatchId& matchId, bool announced);
    // Starts the matches now.
    void announceMatches(const std::vector<MatchId>& matchIds);
    void unannounceMatches(const std::vector<MatchId>& matchIds);
    void unplanMatches(const std::vector<MatchId>& matchIds);
    // Clears the active reannouncements of the court's match, then takes it off the court.
    void removeActiveMatch(const TournamentId& tournamentId, const CourtId& courtId);
    void removeActiveMatches(const std::vector<CourtId>& courtIds);
    void removeActiveMatchesFromDisciplines(const std::vector<DisciplineId>& disciplineIds);
    void reannounce(const EntryId& entryId, const MatchId& matchId);
    void clearReannouncements(const EntryId& entryId, const MatchId& matchId);

private:
    void record(const Change& change) { handler_.applyChange(change); }
    std::string newRecordId();
    std::string nowIso() const;
    void recordAnnouncement(const std::vector<MatchId>& matchIds);
    void recordNewEntries(const std::vector<Entry>& entries);

    TournamentDatabase& database_;
    ChangeHandler& handler_;
    const Clock& clock_;
    RandomSource& random_;
    writer::IdChecks check_;
    std::shared_ptr<Logger> log_;
};

}  // namespace qor

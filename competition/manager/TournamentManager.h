#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/courts/CourtManager.h"
#include "competition/lifecycle/FlowContext.h"
#include "competition/lifecycle/GroupManager.h"
#include "competition/lifecycle/StageManager.h"
#include "competition/seeding/GroupSeed.h"
#include "engine/async/Promise.h"
#include "engine/ids/RandomSource.h"
#include "engine/lock/LockedByTournament.h"
#include "engine/log/Logger.h"
#include "engine/persistence/PersistenceService.h"

namespace qor {

// The only way the application changes a tournament. Every changing
// operation waits for the tournament's lock, names its transaction, checks,
// changes, and where it changes what can be played ends by filling free
// courts. An operation that fails changes nothing (a draw that found no round
// keeps only its group's flag); a failure of the closing court assignment is
// logged and keeps the operation's changes.
class TournamentManager {
public:
    TournamentManager(TournamentId id, PersistenceService& persistence, ResourceLock& lock, RandomSource& random);

    const TournamentId tournamentId;
    ResourceLock& resourceLock() { return lock_; }

    // Queries.
    // The summary the tournament lists show, with its record hash; "Tournament not found".
    Json getMeta(const std::string& sport);
    TournamentDump getSnapshot(const std::string& appVersion, const std::string& sport);
    // Per discipline: id, names, the modes of its stages in order, entry type, series format.
    Json getDisciplineSummary();

    // Tournament.
    Promise<Tournament> createTournament(const std::string& sport, const Json& data = Json::object(),
                                         const Json& options = Json::object());
    Promise<Tournament> updateTournament(const Json& changes);
    Promise<void> updateTournamentSettings(const Json& options);
    Promise<void> prepareForCheckIn(int courts = 0);
    Promise<void> switchToPreRegistration();
    Promise<void> switchToCheckIn();
    Promise<void> endTournament();
    Promise<void> resumeTournament();

    // Disciplines and stages.
    Promise<Discipline> addDisciplineWithStage(const std::string& name, const std::string& shortName,
                                               const std::string& stageName, EntryType entryType,
                                               const std::string& mode, const Json& stageOptions,
                                               const Json& standingsConfig, const Json& extra = Json::object());
    Promise<Discipline> addDiscipline(const std::string& name, const std::string& shortName, EntryType entryType,
                                      const Json& extra = Json::object());
    Promise<Discipline> updateDiscipline(const DisciplineId& disciplineId, const Json& changes);
    Promise<void> deleteDiscipline(const DisciplineId& disciplineId);
    Promise<void> updateOptionsForDiscipline(const DisciplineId& disciplineId, const Json& options);
    Promise<Stage> addStage(const std::string& name, const std::string& mode, const Json& standingsConfig,
                            const Json& options, const std::vector<DisciplineId>& disciplineIds);
    Promise<Stage> updateStage(const StageId& stageId, const Json& changes);
    Promise<void> updateOptionsForStage(const StageId& stageId, const Json& options);
    Promise<void> updateStageAndGroups(const StageId& stageId, const std::string& mode, const Json& standingsConfig,
                                       const Json& options, bool updateGroups,
                                       const std::optional<std::vector<DisciplineId>>& disciplineIds = std::nullopt);
    Promise<void> updateStandingsConfig(const StageId& stageId, const Json& config);
    Promise<void> deleteStage(const StageId& stageId);
    // Throws NotEnoughEntriesError; changes nothing.
    bool checkPrerequisitesForNextStage(const StageId& stageId);
    Promise<void> startStages(const std::vector<StageId>& stageIds, const StageStartOptions& options = {});
    Promise<void> forceStage(const StageId& stageId, bool deleteLater);
    Promise<Group> addGroup(const DisciplineId& disciplineId, const std::optional<StageId>& stageId,
                            const std::string& name, const Json& options, const std::optional<std::string>& mode);
    Promise<void> removeGroup(const GroupId& groupId);
    Promise<Stage> createStageFromSeeds(const DisciplineId& disciplineId, const std::string& name,
                                        const Json& standingsConfig, const std::vector<GroupSeed>& groupSeeds);
    // The rounds a seed gives; nothing stored.
    Schedule createTestRound(const DisciplineId& disciplineId, const GroupSeed& groupSeed);
    Promise<void> finishDiscipline(const DisciplineId& disciplineId);
    Promise<void> resumeDiscipline(const DisciplineId& disciplineId);
    Promise<void> resetDisciplineToCheckIn(const DisciplineId& disciplineId);

    // Entries.
    Promise<void> addEntriesToDiscipline(const std::vector<Entry>& entries, const DisciplineId& disciplineId,
                                         const std::optional<StageId>& stageId = std::nullopt,
                                         const std::optional<GroupId>& groupId = std::nullopt);
    Promise<void> removeEntryFromDiscipline(const EntryId& entryId, const DisciplineId& disciplineId);
    Promise<void> pauseEntry(const EntryId& entryId, bool removeFromMatches = false);
    Promise<void> unpauseEntry(const EntryId& entryId);
    Promise<void> deactivateEntry(const EntryId& entryId, const std::vector<DisciplineId>& disciplineIds);
    Promise<void> reactivateEntry(const EntryId& entryId, const std::vector<DisciplineId>& disciplineIds);
    Promise<void> markParticipant(const EntryId& entryId, const std::optional<std::string>& color, bool isPublic,
                                  bool glow);
    Promise<void> addPreRegistration(const std::vector<Entry>& entries, const DisciplineId& disciplineId,
                                     const std::optional<EntryMeta>& meta = std::nullopt);
    Promise<void> savePreRegistrationOrder(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId);
    Promise<void> replacePreRegistration(const EntryId& entryId, const std::vector<Entry>& entries,
                                         const DisciplineId& disciplineId,
                                         const std::optional<EntryMeta>& meta = std::nullopt);
    Promise<void> saveCheckInOrder(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId);
    Promise<void> replaceEntryInDiscipline(const DisciplineId& disciplineId, const EntryId& oldEntryId,
                                           const Entry& newEntry);
    Promise<void> moveEntryToDiscipline(const EntryId& entryId, const DisciplineId& disciplineId);
    Promise<void> updateEntryBuckets(const EntryId& entryId, const DisciplineId& disciplineId,
                                     const std::vector<BucketAssignment>& bucketAssignments);
    Promise<void> updatePreRegistrationBuckets(const EntryId& entryId, const DisciplineId& disciplineId,
                                               const std::vector<BucketAssignment>& bucketAssignments);
    Promise<void> removePreRegistration(const EntryId& entryId, const DisciplineId& disciplineId);
    Promise<void> removeEntryFromTournament(const EntryId& entryId);
    Promise<void> removeAllPreRegistrationsForEntry(const EntryId& entryId);
    // Without a group the entries stay in the stage as substitutes.
    Promise<void> assignEntriesToGroup(const std::vector<EntryId>& entryIds, const StageId& stageId,
                                       const std::optional<GroupId>& groupId);
    Promise<void> markDisciplinesAsPaid(const EntryId& entryId, const std::vector<PaymentFlag>& payments);
    // Removes an entry no assignment, pre-registration or team holds any more; true when removed.
    bool removeIfOrphaned(const EntryId& entryId);
    // Every team of the discipline holding the old player gets the new one instead.
    void replaceDerivedTeams(const DisciplineId& disciplineId, const EntryId& oldPlayerId, const EntryId& newPlayerId);

    // Rounds and matches.
    Promise<void> newRound(const StageId& stageId);
    Promise<void> removeLastRound(const StageId& stageId);
    Promise<Match> saveMatchResult(const MatchId& matchId, const std::vector<EncounterResult>& encounters,
                                   bool adminConfirmation, const std::vector<std::vector<EntryId>>& confirmations = {});
    Promise<Match> saveLiveMatchResult(const MatchId& matchId, const std::vector<EncounterResult>& encounters);
    Promise<Match> proposeEncounterResult(const EntryId& entryId, const MatchId& matchId, std::size_t k,
                                          const EncounterResult& encounter);
    Promise<Match> resetMatch(const MatchId& matchId);
    Promise<Match> pauseMatch(const MatchId& matchId);
    Promise<Match> resumeMatch(const MatchId& matchId);

    // Courts.
    Promise<void> addCourts(int count, std::optional<int> startNumber = std::nullopt);
    Promise<void> ensureCourts(int count);
    Promise<void> removeCourts(const std::vector<CourtId>& courtIds);
    Promise<void> saveCourts(const std::vector<Court>& courts);
    Promise<void> saveCourtAssignments(const std::vector<CourtAssignment>& assignments);
    Promise<void> assignMatch(const MatchId& matchId, const CourtId& courtId);
    Promise<void> announceMatch(const MatchId& matchId);
    Promise<void> announceAllMatches();
    Promise<void> unannounceMatch(const MatchId& matchId);
    Promise<void> reannounce(const EntryId& entryId, const MatchId& matchId);
    Promise<void> clearReannouncements(const EntryId& entryId, const MatchId& matchId);
    // Fills the free courts; the ones that stayed free.
    Promise<std::vector<Court>> assignMatches();

private:
    // Runs body under the lock as one atomic operation named `name`; with
    // assign the free courts are filled at its end.
    template <class Body>
    auto run(const char* name, bool assign, Body body);

    FlowContext context();
    void requireTournament() const;
    void assertTournamentState(std::initializer_list<TournamentState> allowed) const;
    Promise<void> startStage(const StageId& stageId, const StageStartOptions& options);
    Promise<void> fillCourts();

    PersistenceService& persistence_;
    ResourceLock& lock_;
    RandomSource& random_;
    std::shared_ptr<Logger> log_;
    // The groups whose draw found nothing during the running operation.
    std::shared_ptr<std::vector<GroupId>> exhausted_;
};

}  // namespace qor

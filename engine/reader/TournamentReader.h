#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/reader/PreRegistrationCount.h"
#include "engine/reader/ReaderOptions.h"
#include "engine/reader/ReaderResults.h"
#include "engine/reader/SimpleEntry.h"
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
#include "engine/records/StandingsConfig.h"
#include "engine/records/StandingsRow.h"
#include "engine/records/Tournament.h"
#include "engine/store/TournamentDatabase.h"

namespace qor {

// Every synchronous question about the open tournament, answered from the
// repositories; it never changes the store. A ...ById lookup fails with
// NotFoundError "<Kind> not found: <id>", its ...OrNullById form gives none.
// List queries give empty lists for ids the store does not hold; lists of
// entries and assignments are in check-in order. includeDeactivated false
// leaves out entries deactivated in the discipline.
class TournamentReader : public EntryLookup {
public:
    explicit TournamentReader(const TournamentDatabase& database) : db_(database) {}

    // Tournament.
    // Fails with "No tournaments found" while the store holds none.
    TournamentId tournamentId() const;
    Tournament tournamentById(const TournamentId& id) const;
    TournamentState tournamentState(const TournamentId& id) const;

    // Disciplines.
    std::vector<Discipline> disciplinesByTournament(const TournamentId& tournamentId) const;
    std::vector<Discipline> disciplinesByIds(const std::vector<DisciplineId>& ids) const;
    Discipline disciplineById(const DisciplineId& id) const;
    std::optional<Discipline> disciplineOrNullById(const DisciplineId& id) const;
    // Fails with "Stage not found: <id>".
    std::vector<Discipline> disciplinesByStage(const StageId& stageId) const;
    DisciplineNames disciplineNameByStage(const StageId& stageId) const;
    std::vector<DisciplineId> disciplineIdsByStage(const StageId& stageId) const;
    EntryType entryTypeByDisciplineId(const DisciplineId& disciplineId) const;
    // Those whose latest stage, cancelled ones included, is planned.
    std::vector<Discipline> plannedDisciplinesByTournament(const TournamentId& tournamentId) const;
    // Those whose latest stage that is not cancelled has left the planning.
    std::vector<Discipline> runningDisciplinesByTournament(const TournamentId& tournamentId,
                                                           const RunningDisciplinesOptions& options = {}) const;

    // Stages.
    Stage stageById(const StageId& id) const;
    std::optional<Stage> stageOrNullById(const StageId& id) const;
    std::vector<Stage> stagesByTournament(const TournamentId& tournamentId) const;
    std::vector<Stage> stagesByDiscipline(const DisciplineId& disciplineId) const;
    std::vector<Stage> stagesByDisciplines(const std::vector<DisciplineId>& disciplineIds) const;
    std::vector<StageId> stageIdsByEntryId(const EntryId& entryId) const;
    // Fails with "No stage found for discipline <id>".
    Stage latestStageByDiscipline(const DisciplineId& disciplineId, bool includeCancelled = true) const;
    std::optional<Stage> latestStageOrNullByDiscipline(const DisciplineId& disciplineId,
                                                       bool includeCancelled = true) const;
    // The stage of highest order below this one that shares a discipline with it.
    std::optional<Stage> previousStageOrNull(const StageId& stageId) const;
    // Per discipline the stage of highest order that is under way, each stage
    // once, in the order their disciplines are first met.
    std::vector<Stage> runningStagesByTournament(const TournamentId& tournamentId,
                                                 const RunningStagesOptions& options = {}) const;
    bool isStageOfFinishedDisciplines(const Stage& stage) const;
    // Per discipline the planned stage of highest order, each stage once.
    std::vector<Stage> plannedStagesByTournament(const TournamentId& tournamentId) const;
    std::vector<Stage> readyStages(const TournamentId& tournamentId) const;
    StandingsConfig standingsConfigByStage(const StageId& stageId) const;

    // Groups.
    Group groupById(const GroupId& id) const;
    std::optional<Group> groupOrNullById(const GroupId& id) const;
    std::vector<Group> groupsByTournament(const TournamentId& tournamentId) const;
    // The groups of the stages containing any of the disciplines: stages from
    // the highest order down, groups by order inside each.
    std::vector<Group> groupsByDisciplines(const std::vector<DisciplineId>& disciplineIds) const;
    std::vector<Group> groupsByStage(const StageId& stageId) const;
    std::vector<GroupId> groupIdsByEntryId(const EntryId& entryId) const;
    bool allGroupsEmpty(const DisciplineId& disciplineId) const;

    // Pre-registrations, by order.
    std::optional<PreRegistration> preRegistrationById(const std::string& id) const;
    std::vector<PreRegistration> preRegistrations(const TournamentId& tournamentId) const;
    std::vector<EntryId> preRegistrationEntryIdsByDiscipline(const DisciplineId& disciplineId) const;
    std::vector<Entry> preRegistrationEntriesByDiscipline(const DisciplineId& disciplineId) const;
    // Each pre-registered entry once.
    std::vector<Entry> preRegistrationEntriesByTournament(const TournamentId& tournamentId) const;
    std::vector<PreRegistration> preRegistrationsByDiscipline(const DisciplineId& disciplineId) const;
    std::vector<EntryId> preRegisteredPlayersByDiscipline(const DisciplineId& disciplineId) const;
    // Distinct members of all pre-registrations but the placeholder partner.
    std::vector<EntryId> preRegisteredPlayerIdsByTournament(const TournamentId& tournamentId) const;
    std::vector<Entry> preRegisteredPlayerByTournament(const TournamentId& tournamentId) const;
    std::vector<PreRegistration> preRegistrationsByPlayerId(const TournamentId& tournamentId,
                                                            const EntryId& playerId) const;
    std::vector<PreRegistration> preRegistrationsByDisciplineAndEntryId(const DisciplineId& disciplineId,
                                                                        const EntryId& entryId) const;
    std::vector<PreRegistration> preRegistrationsByEntryId(const TournamentId& tournamentId,
                                                           const EntryId& entryId) const;
    std::optional<PreRegistration> preRegistrationByEntryIdAndDiscipline(const TournamentId& tournamentId,
                                                                         const EntryId& entryId,
                                                                         const DisciplineId& disciplineId) const;
    std::size_t numberOfPreRegistrationPlayersByDiscipline(const DisciplineId& disciplineId) const;
    std::size_t numberOfPreRegisteredTeamsByDiscipline(const DisciplineId& disciplineId) const;
    std::size_t numberOfPreRegistrationEntriesByDiscipline(const DisciplineId& disciplineId) const;
    std::size_t simpleNumberOfPreRegisteredPlayers(const TournamentId& tournamentId) const;
    // Counted per discipline against its limit, then summed.
    PreRegistrationCount numberOfPreRegisteredPlayers(const TournamentId& tournamentId) const;
    PreRegistrationCount numberOfPreRegisteredTeams(const TournamentId& tournamentId) const;
    // The checked-in members, with a member replaced by its pre-registered
    // entry where that pre-registration has been checked in.
    std::vector<EntryId> entryIdsWithCompletedPreRegistrations(const TournamentId& tournamentId) const;
    // The player's pre-registrations that nobody has checked in yet.
    std::vector<PreRegistration> openPreRegistrationsByPlayerId(const TournamentId& tournamentId,
                                                                const EntryId& playerId) const;

    // Entries.
    Entry entryById(const EntryId& id) const;
    std::optional<Entry> entryOrNullById(const EntryId& id) const override;
    std::vector<Entry> entriesByIds(const std::vector<EntryId>& ids) const;
    std::vector<EntryId> entryIdsByDiscipline(const DisciplineId& disciplineId, bool includeDeactivated = false) const;
    std::vector<Entry> entriesByDiscipline(const DisciplineId& disciplineId, bool includeDeactivated = false) const;
    std::vector<Entry> entriesByDisciplines(const std::vector<DisciplineId>& disciplineIds,
                                            bool includeDeactivated = false) const;
    std::vector<EntryId> entryIdsByDisciplineAndStage(const DisciplineId& disciplineId, const StageId& stageId,
                                                      bool includeDeactivated = false) const;
    // The entry ids of the discipline's lowest stage, or of the discipline without one.
    std::vector<EntryId> entriesOfFirstStage(const DisciplineId& disciplineId, bool includeDeactivated = false) const;
    // The active first-stage entries of the disciplines still before their play.
    std::vector<DisciplineEntryIds> entriesGroupedByDisciplines(const TournamentId& tournamentId) const;
    // Without includeDeactivated, entries deactivated in any of the group's disciplines are left out.
    std::vector<Entry> entriesByGroup(const GroupId& groupId, bool includeDeactivated = false) const;
    std::vector<EntryId> entryIdsByGroup(const GroupId& groupId, bool includeDeactivated = false) const;
    std::vector<EntryAssignment> entryAssignmentsByGroup(const GroupId& groupId, bool includeDeactivated = false) const;
    std::vector<EntryId> deactivatedEntryIdsByDiscipline(const std::vector<DisciplineId>& disciplineIds) const;
    std::vector<EntryId> pausedEntryIdsByGroup(const GroupId& groupId) const;
    // Each entry with an assignment in the tournament once.
    std::vector<Entry> entriesByTournament(const TournamentId& tournamentId) const;
    // Every entry of the store.
    std::vector<Entry> allPlayersAndTeams() const;
    std::vector<SimpleEntry> simpleEntriesByTournament(const TournamentId& tournamentId) const;
    std::optional<SimpleEntry> simpleEntryById(const EntryId& id) const;
    SimpleEntry convertEntryToSimple(const Entry& entry) const;
    SimpleEntry convertPlayerToSimple(const Entry& player) const;
    std::vector<EntryId> entriesWithoutGroup(const std::vector<DisciplineId>& disciplineIds) const;
    std::vector<Entry> teamsByPlayerId(const EntryId& playerId) const;
    // A team gives its members, a player or named entry itself, the placeholder partner nothing.
    std::vector<EntryId> playerIdsByDiscipline(const DisciplineId& disciplineId, bool includeDeactivated = false) const;
    std::vector<EntryId> playerIdsByDisciplines(const std::vector<DisciplineId>& disciplineIds,
                                                bool includeDeactivated = false) const;
    std::vector<Entry> playersByDiscipline(const DisciplineId& disciplineId, bool includeDeactivated = false) const;
    std::vector<Entry> playersByTournament(const TournamentId& tournamentId) const;
    std::vector<EntryId> playerIdsByTournament(const TournamentId& tournamentId) const;
    std::size_t numberOfEntriesInDiscipline(const DisciplineId& disciplineId) const;
    std::size_t numberOfEntriesInFirstStage(const DisciplineId& disciplineId) const;
    std::size_t numberOfTeams(const TournamentId& tournamentId) const;
    std::size_t numberOfTeamsByDiscipline(const DisciplineId& disciplineId) const;
    std::size_t numberOfCheckedInPlayers(const TournamentId& tournamentId) const;
    std::size_t numberOfPlayersByDiscipline(const DisciplineId& disciplineId) const;
    // Players for single and monster_dyp, teams otherwise.
    std::size_t numberOfEntriesByEntryType(const DisciplineId& disciplineId, EntryType entryType) const;
    bool isEntryCheckedIn(const TournamentId& tournamentId, const EntryId& entryId,
                          const std::optional<DisciplineId>& disciplineId = std::nullopt) const;
    // The same for a member of an assignment.
    bool isPlayerCheckedIn(const TournamentId& tournamentId, const EntryId& playerId,
                           const std::optional<DisciplineId>& disciplineId = std::nullopt) const;

    // Assignments.
    std::vector<EntryAssignment> assignments(const TournamentId& tournamentId) const;
    std::vector<EntryAssignment> assignmentsByPlayerId(const TournamentId& tournamentId, const EntryId& playerId) const;
    std::vector<EntryAssignment> assignmentsByEntryIds(const TournamentId& tournamentId,
                                                       const std::vector<EntryId>& entryIds) const;
    std::vector<EntryAssignment> assignmentsByDiscipline(const DisciplineId& disciplineId,
                                                         bool includeDeactivated = false) const;
    std::vector<EntryAssignment> disciplineAssignmentsByPlayerId(const TournamentId& tournamentId,
                                                                 const EntryId& playerId) const;
    std::vector<EntryAssignment> directAssignmentsByEntryId(const TournamentId& tournamentId,
                                                            const EntryId& entryId) const;
    std::optional<EntryAssignment> directAssignmentByEntryIdAndDiscipline(const TournamentId& tournamentId,
                                                                          const EntryId& entryId,
                                                                          const DisciplineId& disciplineId) const;
    // The entry's assignments and, for a team, its members'; fails for an unknown entry.
    std::vector<EntryAssignment> allAssignmentsByEntryId(const TournamentId& tournamentId,
                                                         const EntryId& entryId) const;
    bool isEntryAssignedToDiscipline(const TournamentId& tournamentId, const EntryId& entryId,
                                     const DisciplineId& disciplineId) const;
    // Fails with "Assignment not found: <id> <stageId>".
    EntryAssignment assignmentByEntryAndStageId(const EntryId& entryId, const StageId& stageId) const;

    // Entry fees.
    // A discipline the player plays or waits for without a paid payment.
    bool hasUnPaidDisciplines(const TournamentId& tournamentId, const EntryId& playerId) const;
    std::optional<EntryFeePayment> entryFeePaymentByPlayerAndDiscipline(const EntryId& playerId,
                                                                        const DisciplineId& disciplineId) const;

    // Rounds.
    Round roundById(const RoundId& id) const;
    std::optional<Round> roundOrNullById(const RoundId& id) const;
    std::vector<Round> roundsByGroup(const GroupId& groupId) const;
    // One list of round ids per round column, as the stage's mode shows them.
    // Depends on the mode configuration.
    std::vector<std::vector<RoundId>> roundIdsByStage(const StageId& stageId) const;
    // Columns of bracket rounds, groups of different depth aligned at their final rounds.
    std::vector<std::vector<RoundId>> roundIdsByStageForElimination(const StageId& stageId, bool reverse) const;
    // By index, newest first where the group's mode says so. Depends on the mode configuration.
    std::vector<RoundId> roundIdsByGroup(const GroupId& groupId) const;
    // 1-based; 0 without rounds.
    int currentRoundNumberByGroup(const GroupId& groupId) const;
    int lastRoundNumberByGroup(const GroupId& groupId) const;
    int maxPlannedRoundsByGroup(const GroupId& groupId) const;
    int minPlannedRoundsByGroup(const GroupId& groupId) const;

    // Matches, by round order, then order.
    Match matchById(const MatchId& id) const;
    std::optional<Match> matchOrNullById(const MatchId& id) const;
    std::vector<Match> matchesByRound(const RoundId& roundId) const;
    std::vector<Match> matchesByGroup(const GroupId& groupId) const;
    std::vector<Match> matchesByStage(const StageId& stageId) const;
    std::vector<Match> matchesByDiscipline(const DisciplineId& disciplineId) const;
    std::vector<Match> matchesByIds(const std::vector<MatchId>& ids) const;
    std::vector<Match> matchesByEntry(const EntryId& entryId) const;
    // With normalizeEntries, matches holding the entries on the other side are given mirrored.
    std::vector<Match> matchesByEntryAndStage(const std::vector<EntryId>& entryIds, const StageId& stageId,
                                              const EntryMatchesOptions& options = {}) const;
    std::vector<Match> runningAndPlannedMatchesByEntry(const EntryId& entryId) const;
    // Epoch milliseconds; 0 when no match of the group has started.
    std::int64_t lastMatchStartDateByGroup(const GroupId& groupId) const;
    // The coming matches of the running groups, taken in turn.
    std::vector<Match> allNextMatches(const TournamentId& tournamentId, const NextMatchesOptions& options = {}) const;
    // Played matches, newest start first.
    std::vector<Match> allPreviousMatches(const TournamentId& tournamentId) const;
    // The first open match that can be played now.
    std::optional<Match> nextMatchByGroup(const GroupId& groupId) const;
    std::vector<Match> nextMatchesByGroup(const GroupId& groupId, const NextMatchesOptions& options = {}) const;
    // No entry of the match is paused or on a court.
    bool checkIfMatchCanBePlayed(const Match& match) const;
    // What the court may take next: matches already on a court first.
    std::vector<Match> nextMatchesByCourt(const TournamentId& tournamentId, const CourtId& courtId,
                                          const CourtMatchesOptions& options = {}) const;
    // The running groups among the ids, the one that has waited longest for a court first.
    std::vector<GroupId> groupOrderByLastCourtAssignment(const std::vector<GroupId>& groupIds, int offset = 0) const;

    // Standings, by order.
    std::vector<StandingsRow> standingsByGroup(const GroupId& groupId, const StandingsOptions& options = {}) const;
    // One list per group of the stage, in group order.
    std::vector<std::vector<StandingsRow>> standingsByStage(const StageId& stageId) const;
    std::vector<StandingsRow> standingsEntryInStage(const EntryId& entryId, const StageId& stageId) const;
    // The rows that are not deactivated, per group in group order.
    std::vector<GroupStandings> standingsByStageGrouped(const StageId& stageId,
                                                        const StageStandingsFilter& filter = {}) const;
    std::size_t maxNumberOfEntriesInGroup(const DisciplineId& disciplineId) const;
    int maxNumEliminationTrees(const DisciplineId& disciplineId, int wanted) const;

    // Courts and the venue; courts by number.
    std::vector<Court> courtsByTournament(const TournamentId& tournamentId) const;
    std::optional<Court> courtById(const CourtId& id) const;
    std::vector<Court> courtsByIds(const std::vector<CourtId>& ids) const;
    // Without includeDeactivated only courts in use or holding an active match.
    std::vector<CourtId> courtIdsByTournament(const TournamentId& tournamentId, bool includeDeactivated = false) const;
    std::map<CourtId, CourtAssignment> courtAssignmentsByTournament(const TournamentId& tournamentId) const;
    std::vector<CourtAssignment> courtAssignmentsByDisciplines(const std::vector<DisciplineId>& disciplineIds) const;
    std::vector<CourtAssignment> getCourtAssignmentsByGroup(const GroupId& groupId) const;
    std::optional<CourtAssignment> courtAssignmentById(const TournamentId& tournamentId, const CourtId& courtId) const;
    std::vector<ActiveMatch> activeMatchesByTournament(const TournamentId& tournamentId) const;
    std::optional<ActiveMatch> activeMatchByCourt(const TournamentId& tournamentId, const CourtId& courtId) const;
    std::vector<ActiveMatch> activeMatchByMatchId(const MatchId& matchId) const;
    std::vector<ActiveMatch> activeMatchesByEntry(const EntryId& entryId) const;
    std::vector<ActiveMatch> activeMatchesByEntryAndStage(const EntryId& entryId, const StageId& stageId) const;
    // Not yet announced, by court id.
    std::vector<ActiveMatch> unannouncedActiveMatches(const TournamentId& tournamentId) const;
    // Active ones only.
    std::vector<Reannouncement> reannouncementsByTournament(const TournamentId& tournamentId) const;
    std::vector<Reannouncement> reannouncementsByMatch(const MatchId& matchId) const;

private:
    // The discipline's stage of lowest order.
    std::optional<Stage> firstStageOf(const DisciplineId& disciplineId) const;
    // The stored entries of the ids, in the order of the ids.
    std::vector<Entry> entriesInOrder(const std::vector<EntryId>& ids) const;
    // The stored player and player_name entries of the ids, each once, in the order of the ids.
    std::vector<Entry> playerEntriesInOrder(const std::vector<EntryId>& ids) const;
    // Whether the pre-registered entry or one of its members is checked in to its discipline.
    bool isPreRegistrationCheckedIn(const PreRegistration& preRegistration) const;
    PreRegistrationCount countAgainstLimits(const TournamentId& tournamentId, bool teams) const;
    std::vector<EntryAssignment> activeAssignmentsOfGroup(const GroupId& groupId, bool includeDeactivated) const;

    const TournamentDatabase& db_;
};

}  // namespace qor

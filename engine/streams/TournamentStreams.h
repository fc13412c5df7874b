#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/async/Subject.h"
#include "engine/ids/IdKinds.h"
#include "engine/reader/ReaderOptions.h"
#include "engine/reader/ReaderResults.h"
#include "engine/reader/TournamentReader.h"
#include "engine/store/TournamentDatabase.h"
#include "engine/streams/DeclaredStream.h"
#include "engine/streams/RequireId.h"
#include "engine/streams/SharedStream.h"
#include "engine/streams/Stream.h"
#include "engine/streams/StreamContext.h"
#include "engine/transactions/Transaction.h"

namespace qor {

// The reader's questions as answers that follow the store: each stream emits
// at subscription and again after every announced change that may alter its
// answer (equal answers may come again). Nothing is emitted while the store's
// streams are disabled. A stream that needs an id fails when requested
// without one (StreamRequestError "Group id is "). Streams marked "when
// found" emit nothing while their record is missing. Subscriptions should end
// before this object; a late one does nothing.
class TournamentStreams {
public:
    TournamentStreams(const TournamentDatabase& database, const TournamentReader& reader, Scheduler& scheduler,
                      Subject<Transaction>& transactionStream);
    TournamentStreams(const TournamentStreams&) = delete;
    TournamentStreams& operator=(const TournamentStreams&) = delete;

    // Every transaction the change handler cuts or replays with emission.
    Subject<Transaction>& transactionStream() const { return transactionStream_; }

    // Tournament changes.
    Stream<std::optional<Tournament>> tournament(const TournamentId& tournamentId) const;
    // When found.
    Stream<TournamentState> tournamentState(const TournamentId& tournamentId) const;

    // Discipline changes.
    Stream<std::vector<Discipline>> disciplines(const TournamentId& tournamentId) const;
    Stream<std::vector<Discipline>> plannedDisciplines(const TournamentId& tournamentId) const;
    Stream<std::vector<Discipline>> runningDisciplines(const TournamentId& tournamentId) const;
    // When found.
    Stream<Discipline> disciplineById(const DisciplineId& id) const;
    Stream<std::vector<Discipline>> disciplinesByIds(const std::vector<DisciplineId>& ids) const;
    // Discipline or stage changes.
    Stream<std::vector<Stage>> activeStages(const TournamentId& tournamentId,
                                            const RunningStagesOptions& options = {}) const;

    // Stage changes.
    Stream<std::vector<Stage>> plannedStages(const TournamentId& tournamentId) const;
    Stream<DisciplineNames> disciplineNameByStage(const StageId& stageId) const;
    Stream<std::vector<DisciplineId>> disciplineIdsByStage(const StageId& stageId) const;
    // When found.
    Stream<Stage> stageById(const StageId& id) const;
    Stream<std::vector<Stage>> stagesByDiscipline(const DisciplineId& disciplineId) const;
    Stream<std::vector<Stage>> readyStages(const TournamentId& tournamentId) const;
    // When found.
    Stream<Stage> latestStageByDiscipline(const DisciplineId& disciplineId) const;
    // The announced ids themselves, without a start.
    Stream<StageId> anyStageTrigger() const;

    // Group changes.
    Stream<std::vector<Group>> groupsByTournament(const TournamentId& tournamentId) const;
    Stream<std::vector<Group>> groupsByDiscipline(const DisciplineId& disciplineId) const;
    Stream<std::vector<Group>> groupsByStage(const StageId& stageId) const;
    // When found; completes when the lookup fails.
    Stream<Group> groupById(const GroupId& id) const;
    Stream<int> maxPlannedRoundsByGroup(const GroupId& groupId) const;
    Stream<int> minPlannedRoundsByGroup(const GroupId& groupId) const;
    Stream<GroupId> anyGroupTrigger() const;

    // Round changes.
    Stream<std::vector<std::vector<RoundId>>> roundIdsByStage(const StageId& stageId) const;
    Stream<std::vector<RoundId>> roundIdsByGroup(const GroupId& groupId) const;
    // When found.
    Stream<Round> roundById(const RoundId& id) const;
    Stream<int> lastRoundNumByGroup(const GroupId& groupId) const;

    // Match changes.
    Stream<std::vector<MatchId>> matchIdsByRound(const RoundId& roundId, bool includeSkipped = true) const;
    Stream<std::vector<Match>> matchesByRound(const RoundId& roundId) const;
    // When found.
    Stream<Match> matchById(const MatchId& id) const;
    Stream<std::vector<Match>> matchesByIds(const std::vector<MatchId>& ids) const;
    Stream<std::vector<Match>> matchesByEntryAndStage(const std::vector<EntryId>& entryIds, const StageId& stageId,
                                                      const EntryMatchesOptions& options = {}) const;
    Stream<int> currentRoundNumByGroup(const GroupId& groupId) const;
    Stream<MatchId> anyMatchTrigger() const;
    // Match or active-match changes.
    Stream<std::vector<Match>> nextMatchesByTournament(const TournamentId& tournamentId,
                                                       const NextMatchesOptions& options = {}) const;
    Stream<std::vector<Match>> previousMatchesByTournament(const TournamentId& tournamentId) const;

    // Entry changes.
    Stream<std::optional<Entry>> entry(const EntryId& id) const;
    Stream<std::optional<Entry>> player(const EntryId& id) const;
    // Every entry of the store, computed once per change for all subscribers.
    Stream<std::vector<Entry>> allEntriesForTournament() const;
    Stream<std::vector<Entry>> allTeams() const;
    Stream<std::vector<Entry>> allTeamNames() const;
    Stream<std::vector<Entry>> pausedEntries(const TournamentId& tournamentId) const;

    // Entry-assignment changes.
    Stream<std::vector<EntryAssignment>> directAssignmentsByEntryId(const TournamentId& tournamentId,
                                                                    const EntryId& entryId) const;
    Stream<std::optional<EntryAssignment>> directAssignmentByEntryIdAndDiscipline(
        const TournamentId& tournamentId, const EntryId& entryId, const DisciplineId& disciplineId) const;
    Stream<std::vector<EntryAssignment>> assignmentsByEntryId(const TournamentId& tournamentId,
                                                              const std::vector<EntryId>& entryIds) const;
    Stream<std::vector<EntryAssignment>> assignmentsByDiscipline(const DisciplineId& disciplineId) const;
    Stream<std::vector<EntryAssignment>> assignmentsByPlayerId(const TournamentId& tournamentId,
                                                               const EntryId& playerId) const;
    Stream<std::vector<EntryAssignment>> disciplineAssignmentsByPlayerId(const TournamentId& tournamentId,
                                                                         const EntryId& playerId) const;
    Stream<bool> isEntryCheckedIn(const TournamentId& tournamentId, const EntryId& entryId) const;
    Stream<std::vector<EntryId>> allCheckedInPlayers(const TournamentId& tournamentId) const;
    Stream<std::size_t> checkedInPlayerCount(const TournamentId& tournamentId) const;
    Stream<std::vector<EntryId>> entriesByDiscipline(const DisciplineId& disciplineId,
                                                     bool includeDeactivated = false) const;
    Stream<std::vector<EntryId>> entriesByStage(const StageId& stageId, bool includeDeactivated = false) const;
    Stream<std::vector<EntryId>> entriesDisciplineAndStage(const DisciplineId& disciplineId, const StageId& stageId,
                                                           bool includeDeactivated = false) const;
    // The first stage is chosen once, now.
    Stream<std::vector<EntryId>> entriesOfFirstStage(const DisciplineId& disciplineId,
                                                     bool includeDeactivated = false) const;
    Stream<std::vector<DisciplineEntryIds>> entriesGroupedByDisciplines(const TournamentId& tournamentId) const;
    Stream<std::size_t> entryCountByDiscipline(const DisciplineId& disciplineId) const;
    Stream<std::size_t> entryCountInFirstStage(const DisciplineId& disciplineId) const;
    Stream<std::vector<EntryId>> entriesWithoutGroup(const DisciplineId& disciplineId) const;
    // Deactivated entries included.
    Stream<std::vector<EntryId>> entriesByGroupId(const GroupId& groupId) const;

    // Pre-registration changes.
    Stream<std::vector<PreRegistration>> preRegistrationsByEntryId(const TournamentId& tournamentId,
                                                                   const EntryId& entryId) const;
    Stream<std::vector<PreRegistration>> preRegistrationsByPlayerId(const TournamentId& tournamentId,
                                                                    const EntryId& playerId) const;
    Stream<std::optional<PreRegistration>> preRegistrationByEntryIdAndDiscipline(
        const TournamentId& tournamentId, const EntryId& entryId, const DisciplineId& disciplineId) const;
    Stream<std::vector<EntryId>> allPreRegisteredPlayerIds(const TournamentId& tournamentId) const;
    Stream<std::vector<PreRegistration>> preRegistrationsByDiscipline(const DisciplineId& disciplineId) const;
    Stream<std::vector<EntryId>> preRegisteredEntriesByDiscipline(const DisciplineId& disciplineId) const;
    Stream<std::size_t> preRegisteredEntryCountByDiscipline(const DisciplineId& disciplineId) const;
    // Pre-registration or entry-assignment changes.
    Stream<std::size_t> simplePreregisteredPlayerCount(const TournamentId& tournamentId) const;
    // "<num> + <waitingList>".
    Stream<std::string> preRegisteredPlayerCount(const TournamentId& tournamentId) const;
    // Pre-registration, entry or entry-assignment changes.
    Stream<std::vector<Entry>> preRegistrationEntriesByTournament(const TournamentId& tournamentId) const;

    // Entry-fee payment and assignment changes.
    Stream<bool> hasUnPaidDisciplines(const TournamentId& tournamentId, const EntryId& playerId) const;
    Stream<std::optional<EntryFeePayment>> entryFeePaymentByPlayerAndDiscipline(const EntryId& playerId,
                                                                                const DisciplineId& disciplineId) const;
    Stream<bool> isDisciplineUnpaid(const EntryId& playerId, const DisciplineId& disciplineId) const;

    // Standings changes; every row of the group, deactivated and paused ones included.
    Stream<std::vector<StandingsRow>> standingsByGroup(const GroupId& groupId) const;
    Stream<std::vector<StandingsRow>> standingsEntryInStage(const EntryId& entryId, const StageId& stageId) const;

    // Court changes.
    Stream<std::optional<Court>> courtById(const CourtId& id) const;
    Stream<std::vector<Court>> courtsByIds(const std::vector<CourtId>& ids) const;
    Stream<std::vector<Court>> courtsByTournament(const TournamentId& tournamentId) const;
    // Court or active-match changes.
    Stream<std::vector<CourtId>> courtIdsByTournament(const TournamentId& tournamentId,
                                                      bool includeDeactivated = false) const;

    // Active-match changes.
    Stream<std::vector<Court>> courtsByMatch(const MatchId& matchId) const;
    // Answers once the court has been quiet for kCourtQuietMs.
    Stream<std::optional<ActiveMatch>> activeMatchByCourt(const TournamentId& tournamentId,
                                                          const CourtId& courtId) const;
    Stream<std::vector<ActiveMatch>> unannouncedActiveMatches(const TournamentId& tournamentId) const;
    Stream<std::vector<ActiveMatch>> activeMatchesByEntry(const EntryId& entryId) const;

    // Reannouncement changes; active ones.
    Stream<std::vector<Reannouncement>> reannoucements(const TournamentId& tournamentId) const;
    Stream<std::vector<Reannouncement>> reannouncementsByMatch(const MatchId& matchId) const;

    // A court removed and added again within one change emits once.
    static constexpr std::int64_t kCourtQuietMs = 10;

private:
    // The reader's answer to one question about one id, asked again on every trigger.
    template <class Id, class Query>
    auto answerFor(std::vector<streams::Trigger> triggers, const Id& id, const char* label, Query query) const {
        streams::requireId(id, label);
        return streams::declare(context_, {std::move(triggers)},
                                [this, id, query] { return std::invoke(query, reader_, id); });
    }

    // The same for a record that may be missing: nothing is emitted then.
    template <class Record, class Id, class Query>
    Stream<Record> foundFor(std::vector<streams::Trigger> triggers, const Id& id, const char* label, Query query,
                            streams::OnFailure onFailure = streams::OnFailure::Error) const {
        streams::requireId(id, label);
        return streams::declareOptional<Record>(context_, {std::move(triggers), onFailure},
                                                [this, id, query] { return std::invoke(query, reader_, id); });
    }

    const TournamentDatabase& db_;
    const TournamentReader& reader_;
    Subject<Transaction>& transactionStream_;
    std::shared_ptr<const streams::StreamContext> context_;
    std::shared_ptr<streams::SharedStream<std::vector<Entry>>> allEntries_;
};

}  // namespace qor

import { Observable } from 'rxjs';

import type { EngineSession } from './engine-session';
import { Discipline, Group, Round, Stage, Tournament } from './records/competition';
import { Entry, EntryAssignment, EntryFeePayment, PreRegistration } from './records/entries';
import { CourtId, DisciplineId, EntryId, GroupId, MatchId, RoundId, StageId, TournamentId } from './records/ids';
import { Match } from './records/match';
import { DisciplineEntryIds, DisciplineNames } from './records/reader-results';
import { StandingsRow } from './records/standings';
import { TournamentState } from './records/states';
import { Transaction } from './records/transaction';
import { ActiveMatch, Court, Reannouncement } from './records/venue';
import { EntryMatchesOptions, NextMatchesOptions, RunningStagesOptions } from './reader-options';

/**
 * The reader's questions as answers that follow the store: each emits its
 * answer at subscription and again after every change that may alter it, and
 * nothing while the store's streams are disabled. Streams of one record emit
 * nothing while it is missing. Unsubscribing ends the engine's listener.
 */
export class TournamentStreams {
    constructor(private readonly session: EngineSession) {}

    /** Every transaction the change handler cuts or replays with emission; nothing at subscription. */
    transactionStream(): Observable<Transaction> {
        return this.session.stream('transactionStream', []);
    }

    tournament(tournamentId: TournamentId): Observable<Tournament | null> {
        return this.session.stream('tournament', [tournamentId]);
    }

    tournamentState(tournamentId: TournamentId): Observable<TournamentState> {
        return this.session.stream('tournamentState', [tournamentId]);
    }

    disciplines(tournamentId: TournamentId): Observable<Discipline[]> {
        return this.session.stream('disciplines', [tournamentId]);
    }

    plannedDisciplines(tournamentId: TournamentId): Observable<Discipline[]> {
        return this.session.stream('plannedDisciplines', [tournamentId]);
    }

    runningDisciplines(tournamentId: TournamentId): Observable<Discipline[]> {
        return this.session.stream('runningDisciplines', [tournamentId]);
    }

    disciplineById(id: DisciplineId): Observable<Discipline> {
        return this.session.stream('disciplineById', [id]);
    }

    disciplinesByIds(ids: DisciplineId[]): Observable<Discipline[]> {
        return this.session.stream('disciplinesByIds', [ids]);
    }

    activeStages(tournamentId: TournamentId, options: RunningStagesOptions = {}): Observable<Stage[]> {
        return this.session.stream('activeStages', [tournamentId, options]);
    }

    plannedStages(tournamentId: TournamentId): Observable<Stage[]> {
        return this.session.stream('plannedStages', [tournamentId]);
    }

    disciplineNameByStage(stageId: StageId): Observable<DisciplineNames> {
        return this.session.stream('disciplineNameByStage', [stageId]);
    }

    disciplineIdsByStage(stageId: StageId): Observable<DisciplineId[]> {
        return this.session.stream('disciplineIdsByStage', [stageId]);
    }

    stageById(id: StageId): Observable<Stage> {
        return this.session.stream('stageById', [id]);
    }

    stagesByDiscipline(disciplineId: DisciplineId): Observable<Stage[]> {
        return this.session.stream('stagesByDiscipline', [disciplineId]);
    }

    readyStages(tournamentId: TournamentId): Observable<Stage[]> {
        return this.session.stream('readyStages', [tournamentId]);
    }

    latestStageByDiscipline(disciplineId: DisciplineId): Observable<Stage> {
        return this.session.stream('latestStageByDiscipline', [disciplineId]);
    }

    anyStageTrigger(): Observable<StageId> {
        return this.session.stream('anyStageTrigger', []);
    }

    groupsByTournament(tournamentId: TournamentId): Observable<Group[]> {
        return this.session.stream('groupsByTournament', [tournamentId]);
    }

    groupsByDiscipline(disciplineId: DisciplineId): Observable<Group[]> {
        return this.session.stream('groupsByDiscipline', [disciplineId]);
    }

    groupsByStage(stageId: StageId): Observable<Group[]> {
        return this.session.stream('groupsByStage', [stageId]);
    }

    groupById(id: GroupId): Observable<Group> {
        return this.session.stream('groupById', [id]);
    }

    maxPlannedRoundsByGroup(groupId: GroupId): Observable<number> {
        return this.session.stream('maxPlannedRoundsByGroup', [groupId]);
    }

    minPlannedRoundsByGroup(groupId: GroupId): Observable<number> {
        return this.session.stream('minPlannedRoundsByGroup', [groupId]);
    }

    anyGroupTrigger(): Observable<GroupId> {
        return this.session.stream('anyGroupTrigger', []);
    }

    roundIdsByStage(stageId: StageId): Observable<RoundId[][]> {
        return this.session.stream('roundIdsByStage', [stageId]);
    }

    roundIdsByGroup(groupId: GroupId): Observable<RoundId[]> {
        return this.session.stream('roundIdsByGroup', [groupId]);
    }

    roundById(id: RoundId): Observable<Round> {
        return this.session.stream('roundById', [id]);
    }

    lastRoundNumByGroup(groupId: GroupId): Observable<number> {
        return this.session.stream('lastRoundNumByGroup', [groupId]);
    }

    matchIdsByRound(roundId: RoundId, includeSkipped = true): Observable<MatchId[]> {
        return this.session.stream('matchIdsByRound', [roundId, includeSkipped]);
    }

    matchesByRound(roundId: RoundId): Observable<Match[]> {
        return this.session.stream('matchesByRound', [roundId]);
    }

    matchById(id: MatchId): Observable<Match> {
        return this.session.stream('matchById', [id]);
    }

    matchesByIds(ids: MatchId[]): Observable<Match[]> {
        return this.session.stream('matchesByIds', [ids]);
    }

    matchesByEntryAndStage(
        entryIds: EntryId[],
        stageId: StageId,
        options: EntryMatchesOptions = {},
    ): Observable<Match[]> {
        return this.session.stream('matchesByEntryAndStage', [entryIds, stageId, options]);
    }

    currentRoundNumByGroup(groupId: GroupId): Observable<number> {
        return this.session.stream('currentRoundNumByGroup', [groupId]);
    }

    anyMatchTrigger(): Observable<MatchId> {
        return this.session.stream('anyMatchTrigger', []);
    }

    nextMatchesByTournament(tournamentId: TournamentId, options: NextMatchesOptions = {}): Observable<Match[]> {
        return this.session.stream('nextMatchesByTournament', [tournamentId, options]);
    }

    previousMatchesByTournament(tournamentId: TournamentId): Observable<Match[]> {
        return this.session.stream('previousMatchesByTournament', [tournamentId]);
    }

    entry(id: EntryId): Observable<Entry | null> {
        return this.session.stream('entry', [id]);
    }

    player(id: EntryId): Observable<Entry | null> {
        return this.session.stream('player', [id]);
    }

    allEntriesForTournament(): Observable<Entry[]> {
        return this.session.stream('allEntriesForTournament', []);
    }

    allTeams(): Observable<Entry[]> {
        return this.session.stream('allTeams', []);
    }

    allTeamNames(): Observable<Entry[]> {
        return this.session.stream('allTeamNames', []);
    }

    pausedEntries(tournamentId: TournamentId): Observable<Entry[]> {
        return this.session.stream('pausedEntries', [tournamentId]);
    }

    directAssignmentsByEntryId(tournamentId: TournamentId, entryId: EntryId): Observable<EntryAssignment[]> {
        return this.session.stream('directAssignmentsByEntryId', [tournamentId, entryId]);
    }

    directAssignmentByEntryIdAndDiscipline(
        tournamentId: TournamentId,
        entryId: EntryId,
        disciplineId: DisciplineId,
    ): Observable<EntryAssignment | null> {
        return this.session.stream('directAssignmentByEntryIdAndDiscipline', [tournamentId, entryId, disciplineId]);
    }

    assignmentsByEntryId(tournamentId: TournamentId, entryIds: EntryId[]): Observable<EntryAssignment[]> {
        return this.session.stream('assignmentsByEntryId', [tournamentId, entryIds]);
    }

    assignmentsByDiscipline(disciplineId: DisciplineId): Observable<EntryAssignment[]> {
        return this.session.stream('assignmentsByDiscipline', [disciplineId]);
    }

    assignmentsByPlayerId(tournamentId: TournamentId, playerId: EntryId): Observable<EntryAssignment[]> {
        return this.session.stream('assignmentsByPlayerId', [tournamentId, playerId]);
    }

    disciplineAssignmentsByPlayerId(tournamentId: TournamentId, playerId: EntryId): Observable<EntryAssignment[]> {
        return this.session.stream('disciplineAssignmentsByPlayerId', [tournamentId, playerId]);
    }

    isEntryCheckedIn(tournamentId: TournamentId, entryId: EntryId): Observable<boolean> {
        return this.session.stream('isEntryCheckedIn', [tournamentId, entryId]);
    }

    allCheckedInPlayers(tournamentId: TournamentId): Observable<EntryId[]> {
        return this.session.stream('allCheckedInPlayers', [tournamentId]);
    }

    checkedInPlayerCount(tournamentId: TournamentId): Observable<number> {
        return this.session.stream('checkedInPlayerCount', [tournamentId]);
    }

    entriesByDiscipline(disciplineId: DisciplineId, includeDeactivated = false): Observable<EntryId[]> {
        return this.session.stream('entriesByDiscipline', [disciplineId, includeDeactivated]);
    }

    entriesByStage(stageId: StageId, includeDeactivated = false): Observable<EntryId[]> {
        return this.session.stream('entriesByStage', [stageId, includeDeactivated]);
    }

    entriesDisciplineAndStage(
        disciplineId: DisciplineId,
        stageId: StageId,
        includeDeactivated = false,
    ): Observable<EntryId[]> {
        return this.session.stream('entriesDisciplineAndStage', [disciplineId, stageId, includeDeactivated]);
    }

    entriesOfFirstStage(disciplineId: DisciplineId, includeDeactivated = false): Observable<EntryId[]> {
        return this.session.stream('entriesOfFirstStage', [disciplineId, includeDeactivated]);
    }

    entriesGroupedByDisciplines(tournamentId: TournamentId): Observable<DisciplineEntryIds[]> {
        return this.session.stream('entriesGroupedByDisciplines', [tournamentId]);
    }

    entryCountByDiscipline(disciplineId: DisciplineId): Observable<number> {
        return this.session.stream('entryCountByDiscipline', [disciplineId]);
    }

    entryCountInFirstStage(disciplineId: DisciplineId): Observable<number> {
        return this.session.stream('entryCountInFirstStage', [disciplineId]);
    }

    entriesWithoutGroup(disciplineId: DisciplineId): Observable<EntryId[]> {
        return this.session.stream('entriesWithoutGroup', [disciplineId]);
    }

    entriesByGroupId(groupId: GroupId): Observable<EntryId[]> {
        return this.session.stream('entriesByGroupId', [groupId]);
    }

    preRegistrationsByEntryId(tournamentId: TournamentId, entryId: EntryId): Observable<PreRegistration[]> {
        return this.session.stream('preRegistrationsByEntryId', [tournamentId, entryId]);
    }

    preRegistrationsByPlayerId(tournamentId: TournamentId, playerId: EntryId): Observable<PreRegistration[]> {
        return this.session.stream('preRegistrationsByPlayerId', [tournamentId, playerId]);
    }

    preRegistrationByEntryIdAndDiscipline(
        tournamentId: TournamentId,
        entryId: EntryId,
        disciplineId: DisciplineId,
    ): Observable<PreRegistration | null> {
        return this.session.stream('preRegistrationByEntryIdAndDiscipline', [tournamentId, entryId, disciplineId]);
    }

    allPreRegisteredPlayerIds(tournamentId: TournamentId): Observable<EntryId[]> {
        return this.session.stream('allPreRegisteredPlayerIds', [tournamentId]);
    }

    preRegistrationsByDiscipline(disciplineId: DisciplineId): Observable<PreRegistration[]> {
        return this.session.stream('preRegistrationsByDiscipline', [disciplineId]);
    }

    preRegisteredEntriesByDiscipline(disciplineId: DisciplineId): Observable<EntryId[]> {
        return this.session.stream('preRegisteredEntriesByDiscipline', [disciplineId]);
    }

    preRegisteredEntryCountByDiscipline(disciplineId: DisciplineId): Observable<number> {
        return this.session.stream('preRegisteredEntryCountByDiscipline', [disciplineId]);
    }

    simplePreregisteredPlayerCount(tournamentId: TournamentId): Observable<number> {
        return this.session.stream('simplePreregisteredPlayerCount', [tournamentId]);
    }

    preRegisteredPlayerCount(tournamentId: TournamentId): Observable<string> {
        return this.session.stream('preRegisteredPlayerCount', [tournamentId]);
    }

    preRegistrationEntriesByTournament(tournamentId: TournamentId): Observable<Entry[]> {
        return this.session.stream('preRegistrationEntriesByTournament', [tournamentId]);
    }

    hasUnPaidDisciplines(tournamentId: TournamentId, playerId: EntryId): Observable<boolean> {
        return this.session.stream('hasUnPaidDisciplines', [tournamentId, playerId]);
    }

    entryFeePaymentByPlayerAndDiscipline(
        playerId: EntryId,
        disciplineId: DisciplineId,
    ): Observable<EntryFeePayment | null> {
        return this.session.stream('entryFeePaymentByPlayerAndDiscipline', [playerId, disciplineId]);
    }

    isDisciplineUnpaid(playerId: EntryId, disciplineId: DisciplineId): Observable<boolean> {
        return this.session.stream('isDisciplineUnpaid', [playerId, disciplineId]);
    }

    standingsByGroup(groupId: GroupId): Observable<StandingsRow[]> {
        return this.session.stream('standingsByGroup', [groupId]);
    }

    standingsEntryInStage(entryId: EntryId, stageId: StageId): Observable<StandingsRow[]> {
        return this.session.stream('standingsEntryInStage', [entryId, stageId]);
    }

    courtById(id: CourtId): Observable<Court | null> {
        return this.session.stream('courtById', [id]);
    }

    courtsByIds(ids: CourtId[]): Observable<Court[]> {
        return this.session.stream('courtsByIds', [ids]);
    }

    courtsByTournament(tournamentId: TournamentId): Observable<Court[]> {
        return this.session.stream('courtsByTournament', [tournamentId]);
    }

    courtIdsByTournament(tournamentId: TournamentId, includeDeactivated = false): Observable<CourtId[]> {
        return this.session.stream('courtIdsByTournament', [tournamentId, includeDeactivated]);
    }

    courtsByMatch(matchId: MatchId): Observable<Court[]> {
        return this.session.stream('courtsByMatch', [matchId]);
    }

    /** Answers once the court has been quiet for 10 ms, so a court emptied and filled in one change emits once. */
    activeMatchByCourt(tournamentId: TournamentId, courtId: CourtId): Observable<ActiveMatch | null> {
        return this.session.stream('activeMatchByCourt', [tournamentId, courtId]);
    }

    unannouncedActiveMatches(tournamentId: TournamentId): Observable<ActiveMatch[]> {
        return this.session.stream('unannouncedActiveMatches', [tournamentId]);
    }

    activeMatchesByEntry(entryId: EntryId): Observable<ActiveMatch[]> {
        return this.session.stream('activeMatchesByEntry', [entryId]);
    }

    reannoucements(tournamentId: TournamentId): Observable<Reannouncement[]> {
        return this.session.stream('reannoucements', [tournamentId]);
    }

    reannouncementsByMatch(matchId: MatchId): Observable<Reannouncement[]> {
        return this.session.stream('reannouncementsByMatch', [matchId]);
    }
}

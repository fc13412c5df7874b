import type { EngineSession } from './engine-session';
import { Discipline, Group, Round, Stage, Tournament } from './records/competition';
import { FairnessRound, SwissGraph } from './records/debug-views';
import { Entry, EntryAssignment, EntryFeePayment, PreRegistration } from './records/entries';
import { CourtId, DisciplineId, EntryId, GroupId, MatchId, RoundId, StageId, TournamentId } from './records/ids';
import { JsonRecord } from './records/json';
import { Match } from './records/match';
import { DisciplineEntryIds, DisciplineNames, PreRegistrationCount, SimpleEntry } from './records/reader-results';
import { SportPlayerDetailsMap, SportXMLDocument } from './records/sport-xml';
import { GroupStandings, StandingsConfig, StandingsRow } from './records/standings';
import { EntryType, TournamentState } from './records/states';
import { ActiveMatch, Court, CourtAssignment, Reannouncement } from './records/venue';
import {
    CourtMatchesOptions,
    EntryMatchesOptions,
    NextMatchesOptions,
    RunningDisciplinesOptions,
    RunningStagesOptions,
    StageStandingsFilter,
    StandingsOptions,
} from './reader-options';

/**
 * Every synchronous question about the open tournament; it never changes the
 * store. A ...ById lookup fails with "<Kind> not found: <id>", its
 * ...OrNullById form gives null. Lists of entries and assignments are in
 * check-in order; includeDeactivated false leaves out entries deactivated in
 * the discipline.
 */
export class TournamentReader {
    constructor(private readonly session: EngineSession) {}

    tournamentId(): TournamentId {
        return this.session.ask('reader', 'tournamentId', []);
    }

    tournamentById(id: TournamentId): Tournament {
        return this.session.ask('reader', 'tournamentById', [id]);
    }

    tournamentState(id: TournamentId): TournamentState {
        return this.session.ask('reader', 'tournamentState', [id]);
    }

    disciplinesByTournament(tournamentId: TournamentId): Discipline[] {
        return this.session.ask('reader', 'disciplinesByTournament', [tournamentId]);
    }

    disciplinesByIds(ids: DisciplineId[]): Discipline[] {
        return this.session.ask('reader', 'disciplinesByIds', [ids]);
    }

    disciplineById(id: DisciplineId): Discipline {
        return this.session.ask('reader', 'disciplineById', [id]);
    }

    disciplineOrNullById(id: DisciplineId): Discipline | null {
        return this.session.ask('reader', 'disciplineOrNullById', [id]);
    }

    disciplinesByStage(stageId: StageId): Discipline[] {
        return this.session.ask('reader', 'disciplinesByStage', [stageId]);
    }

    disciplineNameByStage(stageId: StageId): DisciplineNames {
        return this.session.ask('reader', 'disciplineNameByStage', [stageId]);
    }

    disciplineIdsByStage(stageId: StageId): DisciplineId[] {
        return this.session.ask('reader', 'disciplineIdsByStage', [stageId]);
    }

    entryTypeByDisciplineId(disciplineId: DisciplineId): EntryType {
        return this.session.ask('reader', 'entryTypeByDisciplineId', [disciplineId]);
    }

    plannedDisciplinesByTournament(tournamentId: TournamentId): Discipline[] {
        return this.session.ask('reader', 'plannedDisciplinesByTournament', [tournamentId]);
    }

    runningDisciplinesByTournament(tournamentId: TournamentId, options: RunningDisciplinesOptions = {}): Discipline[] {
        return this.session.ask('reader', 'runningDisciplinesByTournament', [tournamentId, options]);
    }

    stageById(id: StageId): Stage {
        return this.session.ask('reader', 'stageById', [id]);
    }

    stageOrNullById(id: StageId): Stage | null {
        return this.session.ask('reader', 'stageOrNullById', [id]);
    }

    stagesByTournament(tournamentId: TournamentId): Stage[] {
        return this.session.ask('reader', 'stagesByTournament', [tournamentId]);
    }

    stagesByDiscipline(disciplineId: DisciplineId): Stage[] {
        return this.session.ask('reader', 'stagesByDiscipline', [disciplineId]);
    }

    stagesByDisciplines(disciplineIds: DisciplineId[]): Stage[] {
        return this.session.ask('reader', 'stagesByDisciplines', [disciplineIds]);
    }

    stageIdsByEntryId(entryId: EntryId): StageId[] {
        return this.session.ask('reader', 'stageIdsByEntryId', [entryId]);
    }

    latestStageByDiscipline(disciplineId: DisciplineId, includeCancelled = true): Stage {
        return this.session.ask('reader', 'latestStageByDiscipline', [disciplineId, includeCancelled]);
    }

    latestStageOrNullByDiscipline(disciplineId: DisciplineId, includeCancelled = true): Stage | null {
        return this.session.ask('reader', 'latestStageOrNullByDiscipline', [disciplineId, includeCancelled]);
    }

    previousStageOrNull(stageId: StageId): Stage | null {
        return this.session.ask('reader', 'previousStageOrNull', [stageId]);
    }

    runningStagesByTournament(tournamentId: TournamentId, options: RunningStagesOptions = {}): Stage[] {
        return this.session.ask('reader', 'runningStagesByTournament', [tournamentId, options]);
    }

    isStageOfFinishedDisciplines(stage: Stage): boolean {
        return this.session.ask('reader', 'isStageOfFinishedDisciplines', [stage]);
    }

    plannedStagesByTournament(tournamentId: TournamentId): Stage[] {
        return this.session.ask('reader', 'plannedStagesByTournament', [tournamentId]);
    }

    readyStages(tournamentId: TournamentId): Stage[] {
        return this.session.ask('reader', 'readyStages', [tournamentId]);
    }

    standingsConfigByStage(stageId: StageId): StandingsConfig {
        return this.session.ask('reader', 'standingsConfigByStage', [stageId]);
    }

    groupById(id: GroupId): Group {
        return this.session.ask('reader', 'groupById', [id]);
    }

    groupOrNullById(id: GroupId): Group | null {
        return this.session.ask('reader', 'groupOrNullById', [id]);
    }

    groupsByTournament(tournamentId: TournamentId): Group[] {
        return this.session.ask('reader', 'groupsByTournament', [tournamentId]);
    }

    groupsByDisciplines(disciplineIds: DisciplineId[]): Group[] {
        return this.session.ask('reader', 'groupsByDisciplines', [disciplineIds]);
    }

    groupsByStage(stageId: StageId): Group[] {
        return this.session.ask('reader', 'groupsByStage', [stageId]);
    }

    groupIdsByEntryId(entryId: EntryId): GroupId[] {
        return this.session.ask('reader', 'groupIdsByEntryId', [entryId]);
    }

    allGroupsEmpty(disciplineId: DisciplineId): boolean {
        return this.session.ask('reader', 'allGroupsEmpty', [disciplineId]);
    }

    preRegistrationById(id: string): PreRegistration | null {
        return this.session.ask('reader', 'preRegistrationById', [id]);
    }

    preRegistrations(tournamentId: TournamentId): PreRegistration[] {
        return this.session.ask('reader', 'preRegistrations', [tournamentId]);
    }

    preRegistrationEntryIdsByDiscipline(disciplineId: DisciplineId): EntryId[] {
        return this.session.ask('reader', 'preRegistrationEntryIdsByDiscipline', [disciplineId]);
    }

    preRegistrationEntriesByDiscipline(disciplineId: DisciplineId): Entry[] {
        return this.session.ask('reader', 'preRegistrationEntriesByDiscipline', [disciplineId]);
    }

    preRegistrationEntriesByTournament(tournamentId: TournamentId): Entry[] {
        return this.session.ask('reader', 'preRegistrationEntriesByTournament', [tournamentId]);
    }

    preRegistrationsByDiscipline(disciplineId: DisciplineId): PreRegistration[] {
        return this.session.ask('reader', 'preRegistrationsByDiscipline', [disciplineId]);
    }

    preRegisteredPlayersByDiscipline(disciplineId: DisciplineId): EntryId[] {
        return this.session.ask('reader', 'preRegisteredPlayersByDiscipline', [disciplineId]);
    }

    preRegisteredPlayerIdsByTournament(tournamentId: TournamentId): EntryId[] {
        return this.session.ask('reader', 'preRegisteredPlayerIdsByTournament', [tournamentId]);
    }

    preRegisteredPlayerByTournament(tournamentId: TournamentId): Entry[] {
        return this.session.ask('reader', 'preRegisteredPlayerByTournament', [tournamentId]);
    }

    preRegistrationsByPlayerId(tournamentId: TournamentId, playerId: EntryId): PreRegistration[] {
        return this.session.ask('reader', 'preRegistrationsByPlayerId', [tournamentId, playerId]);
    }

    preRegistrationsByDisciplineAndEntryId(disciplineId: DisciplineId, entryId: EntryId): PreRegistration[] {
        return this.session.ask('reader', 'preRegistrationsByDisciplineAndEntryId', [disciplineId, entryId]);
    }

    preRegistrationsByEntryId(tournamentId: TournamentId, entryId: EntryId): PreRegistration[] {
        return this.session.ask('reader', 'preRegistrationsByEntryId', [tournamentId, entryId]);
    }

    preRegistrationByEntryIdAndDiscipline(
        tournamentId: TournamentId,
        entryId: EntryId,
        disciplineId: DisciplineId,
    ): PreRegistration | null {
        return this.session.ask('reader', 'preRegistrationByEntryIdAndDiscipline', [
            tournamentId,
            entryId,
            disciplineId,
        ]);
    }

    numberOfPreRegistrationPlayersByDiscipline(disciplineId: DisciplineId): number {
        return this.session.ask('reader', 'numberOfPreRegistrationPlayersByDiscipline', [disciplineId]);
    }

    numberOfPreRegisteredTeamsByDiscipline(disciplineId: DisciplineId): number {
        return this.session.ask('reader', 'numberOfPreRegisteredTeamsByDiscipline', [disciplineId]);
    }

    numberOfPreRegistrationEntriesByDiscipline(disciplineId: DisciplineId): number {
        return this.session.ask('reader', 'numberOfPreRegistrationEntriesByDiscipline', [disciplineId]);
    }

    simpleNumberOfPreRegisteredPlayers(tournamentId: TournamentId): number {
        return this.session.ask('reader', 'simpleNumberOfPreRegisteredPlayers', [tournamentId]);
    }

    numberOfPreRegisteredPlayers(tournamentId: TournamentId): PreRegistrationCount {
        return this.session.ask('reader', 'numberOfPreRegisteredPlayers', [tournamentId]);
    }

    numberOfPreRegisteredTeams(tournamentId: TournamentId): PreRegistrationCount {
        return this.session.ask('reader', 'numberOfPreRegisteredTeams', [tournamentId]);
    }

    entryIdsWithCompletedPreRegistrations(tournamentId: TournamentId): EntryId[] {
        return this.session.ask('reader', 'entryIdsWithCompletedPreRegistrations', [tournamentId]);
    }

    openPreRegistrationsByPlayerId(tournamentId: TournamentId, playerId: EntryId): PreRegistration[] {
        return this.session.ask('reader', 'openPreRegistrationsByPlayerId', [tournamentId, playerId]);
    }

    entryById(id: EntryId): Entry {
        return this.session.ask('reader', 'entryById', [id]);
    }

    entryOrNullById(id: EntryId): Entry | null {
        return this.session.ask('reader', 'entryOrNullById', [id]);
    }

    entriesByIds(ids: EntryId[]): Entry[] {
        return this.session.ask('reader', 'entriesByIds', [ids]);
    }

    entryIdsByDiscipline(disciplineId: DisciplineId, includeDeactivated = false): EntryId[] {
        return this.session.ask('reader', 'entryIdsByDiscipline', [disciplineId, includeDeactivated]);
    }

    entriesByDiscipline(disciplineId: DisciplineId, includeDeactivated = false): Entry[] {
        return this.session.ask('reader', 'entriesByDiscipline', [disciplineId, includeDeactivated]);
    }

    entriesByDisciplines(disciplineIds: DisciplineId[], includeDeactivated = false): Entry[] {
        return this.session.ask('reader', 'entriesByDisciplines', [disciplineIds, includeDeactivated]);
    }

    entryIdsByDisciplineAndStage(disciplineId: DisciplineId, stageId: StageId, includeDeactivated = false): EntryId[] {
        return this.session.ask('reader', 'entryIdsByDisciplineAndStage', [disciplineId, stageId, includeDeactivated]);
    }

    entriesOfFirstStage(disciplineId: DisciplineId, includeDeactivated = false): EntryId[] {
        return this.session.ask('reader', 'entriesOfFirstStage', [disciplineId, includeDeactivated]);
    }

    entriesGroupedByDisciplines(tournamentId: TournamentId): DisciplineEntryIds[] {
        return this.session.ask('reader', 'entriesGroupedByDisciplines', [tournamentId]);
    }

    entriesByGroup(groupId: GroupId, includeDeactivated = false): Entry[] {
        return this.session.ask('reader', 'entriesByGroup', [groupId, includeDeactivated]);
    }

    entryIdsByGroup(groupId: GroupId, includeDeactivated = false): EntryId[] {
        return this.session.ask('reader', 'entryIdsByGroup', [groupId, includeDeactivated]);
    }

    entryAssignmentsByGroup(groupId: GroupId, includeDeactivated = false): EntryAssignment[] {
        return this.session.ask('reader', 'entryAssignmentsByGroup', [groupId, includeDeactivated]);
    }

    deactivatedEntryIdsByDiscipline(disciplineIds: DisciplineId[]): EntryId[] {
        return this.session.ask('reader', 'deactivatedEntryIdsByDiscipline', [disciplineIds]);
    }

    pausedEntryIdsByGroup(groupId: GroupId): EntryId[] {
        return this.session.ask('reader', 'pausedEntryIdsByGroup', [groupId]);
    }

    entriesByTournament(tournamentId: TournamentId): Entry[] {
        return this.session.ask('reader', 'entriesByTournament', [tournamentId]);
    }

    allPlayersAndTeams(): Entry[] {
        return this.session.ask('reader', 'allPlayersAndTeams', []);
    }

    simpleEntriesByTournament(tournamentId: TournamentId): SimpleEntry[] {
        return this.session.ask('reader', 'simpleEntriesByTournament', [tournamentId]);
    }

    simpleEntryById(id: EntryId): SimpleEntry | null {
        return this.session.ask('reader', 'simpleEntryById', [id]);
    }

    convertEntryToSimple(entry: Entry): SimpleEntry {
        return this.session.ask('reader', 'convertEntryToSimple', [entry]);
    }

    convertPlayerToSimple(player: Entry): SimpleEntry {
        return this.session.ask('reader', 'convertPlayerToSimple', [player]);
    }

    entriesWithoutGroup(disciplineIds: DisciplineId[]): EntryId[] {
        return this.session.ask('reader', 'entriesWithoutGroup', [disciplineIds]);
    }

    teamsByPlayerId(playerId: EntryId): Entry[] {
        return this.session.ask('reader', 'teamsByPlayerId', [playerId]);
    }

    playerIdsByDiscipline(disciplineId: DisciplineId, includeDeactivated = false): EntryId[] {
        return this.session.ask('reader', 'playerIdsByDiscipline', [disciplineId, includeDeactivated]);
    }

    playerIdsByDisciplines(disciplineIds: DisciplineId[], includeDeactivated = false): EntryId[] {
        return this.session.ask('reader', 'playerIdsByDisciplines', [disciplineIds, includeDeactivated]);
    }

    playersByDiscipline(disciplineId: DisciplineId, includeDeactivated = false): Entry[] {
        return this.session.ask('reader', 'playersByDiscipline', [disciplineId, includeDeactivated]);
    }

    playersByTournament(tournamentId: TournamentId): Entry[] {
        return this.session.ask('reader', 'playersByTournament', [tournamentId]);
    }

    playerIdsByTournament(tournamentId: TournamentId): EntryId[] {
        return this.session.ask('reader', 'playerIdsByTournament', [tournamentId]);
    }

    numberOfEntriesInDiscipline(disciplineId: DisciplineId): number {
        return this.session.ask('reader', 'numberOfEntriesInDiscipline', [disciplineId]);
    }

    numberOfEntriesInFirstStage(disciplineId: DisciplineId): number {
        return this.session.ask('reader', 'numberOfEntriesInFirstStage', [disciplineId]);
    }

    numberOfTeams(tournamentId: TournamentId): number {
        return this.session.ask('reader', 'numberOfTeams', [tournamentId]);
    }

    numberOfTeamsByDiscipline(disciplineId: DisciplineId): number {
        return this.session.ask('reader', 'numberOfTeamsByDiscipline', [disciplineId]);
    }

    numberOfCheckedInPlayers(tournamentId: TournamentId): number {
        return this.session.ask('reader', 'numberOfCheckedInPlayers', [tournamentId]);
    }

    numberOfPlayersByDiscipline(disciplineId: DisciplineId): number {
        return this.session.ask('reader', 'numberOfPlayersByDiscipline', [disciplineId]);
    }

    numberOfEntriesByEntryType(disciplineId: DisciplineId, entryType: EntryType): number {
        return this.session.ask('reader', 'numberOfEntriesByEntryType', [disciplineId, entryType]);
    }

    isEntryCheckedIn(tournamentId: TournamentId, entryId: EntryId, disciplineId: DisciplineId | null = null): boolean {
        return this.session.ask('reader', 'isEntryCheckedIn', [tournamentId, entryId, disciplineId]);
    }

    isPlayerCheckedIn(
        tournamentId: TournamentId,
        playerId: EntryId,
        disciplineId: DisciplineId | null = null,
    ): boolean {
        return this.session.ask('reader', 'isPlayerCheckedIn', [tournamentId, playerId, disciplineId]);
    }

    assignments(tournamentId: TournamentId): EntryAssignment[] {
        return this.session.ask('reader', 'assignments', [tournamentId]);
    }

    assignmentsByPlayerId(tournamentId: TournamentId, playerId: EntryId): EntryAssignment[] {
        return this.session.ask('reader', 'assignmentsByPlayerId', [tournamentId, playerId]);
    }

    assignmentsByEntryIds(tournamentId: TournamentId, entryIds: EntryId[]): EntryAssignment[] {
        return this.session.ask('reader', 'assignmentsByEntryIds', [tournamentId, entryIds]);
    }

    assignmentsByDiscipline(disciplineId: DisciplineId, includeDeactivated = false): EntryAssignment[] {
        return this.session.ask('reader', 'assignmentsByDiscipline', [disciplineId, includeDeactivated]);
    }

    disciplineAssignmentsByPlayerId(tournamentId: TournamentId, playerId: EntryId): EntryAssignment[] {
        return this.session.ask('reader', 'disciplineAssignmentsByPlayerId', [tournamentId, playerId]);
    }

    directAssignmentsByEntryId(tournamentId: TournamentId, entryId: EntryId): EntryAssignment[] {
        return this.session.ask('reader', 'directAssignmentsByEntryId', [tournamentId, entryId]);
    }

    directAssignmentByEntryIdAndDiscipline(
        tournamentId: TournamentId,
        entryId: EntryId,
        disciplineId: DisciplineId,
    ): EntryAssignment | null {
        return this.session.ask('reader', 'directAssignmentByEntryIdAndDiscipline', [
            tournamentId,
            entryId,
            disciplineId,
        ]);
    }

    allAssignmentsByEntryId(tournamentId: TournamentId, entryId: EntryId): EntryAssignment[] {
        return this.session.ask('reader', 'allAssignmentsByEntryId', [tournamentId, entryId]);
    }

    isEntryAssignedToDiscipline(tournamentId: TournamentId, entryId: EntryId, disciplineId: DisciplineId): boolean {
        return this.session.ask('reader', 'isEntryAssignedToDiscipline', [tournamentId, entryId, disciplineId]);
    }

    assignmentByEntryAndStageId(entryId: EntryId, stageId: StageId): EntryAssignment {
        return this.session.ask('reader', 'assignmentByEntryAndStageId', [entryId, stageId]);
    }

    hasUnPaidDisciplines(tournamentId: TournamentId, playerId: EntryId): boolean {
        return this.session.ask('reader', 'hasUnPaidDisciplines', [tournamentId, playerId]);
    }

    entryFeePaymentByPlayerAndDiscipline(playerId: EntryId, disciplineId: DisciplineId): EntryFeePayment | null {
        return this.session.ask('reader', 'entryFeePaymentByPlayerAndDiscipline', [playerId, disciplineId]);
    }

    roundById(id: RoundId): Round {
        return this.session.ask('reader', 'roundById', [id]);
    }

    roundOrNullById(id: RoundId): Round | null {
        return this.session.ask('reader', 'roundOrNullById', [id]);
    }

    roundsByGroup(groupId: GroupId): Round[] {
        return this.session.ask('reader', 'roundsByGroup', [groupId]);
    }

    roundIdsByStage(stageId: StageId): RoundId[][] {
        return this.session.ask('reader', 'roundIdsByStage', [stageId]);
    }

    roundIdsByStageForElimination(stageId: StageId, reverse: boolean): RoundId[][] {
        return this.session.ask('reader', 'roundIdsByStageForElimination', [stageId, reverse]);
    }

    roundIdsByGroup(groupId: GroupId): RoundId[] {
        return this.session.ask('reader', 'roundIdsByGroup', [groupId]);
    }

    currentRoundNumberByGroup(groupId: GroupId): number {
        return this.session.ask('reader', 'currentRoundNumberByGroup', [groupId]);
    }

    lastRoundNumberByGroup(groupId: GroupId): number {
        return this.session.ask('reader', 'lastRoundNumberByGroup', [groupId]);
    }

    maxPlannedRoundsByGroup(groupId: GroupId): number {
        return this.session.ask('reader', 'maxPlannedRoundsByGroup', [groupId]);
    }

    minPlannedRoundsByGroup(groupId: GroupId): number {
        return this.session.ask('reader', 'minPlannedRoundsByGroup', [groupId]);
    }

    matchById(id: MatchId): Match {
        return this.session.ask('reader', 'matchById', [id]);
    }

    matchOrNullById(id: MatchId): Match | null {
        return this.session.ask('reader', 'matchOrNullById', [id]);
    }

    matchesByRound(roundId: RoundId): Match[] {
        return this.session.ask('reader', 'matchesByRound', [roundId]);
    }

    matchesByGroup(groupId: GroupId): Match[] {
        return this.session.ask('reader', 'matchesByGroup', [groupId]);
    }

    matchesByStage(stageId: StageId): Match[] {
        return this.session.ask('reader', 'matchesByStage', [stageId]);
    }

    matchesByDiscipline(disciplineId: DisciplineId): Match[] {
        return this.session.ask('reader', 'matchesByDiscipline', [disciplineId]);
    }

    matchesByIds(ids: MatchId[]): Match[] {
        return this.session.ask('reader', 'matchesByIds', [ids]);
    }

    matchesByEntry(entryId: EntryId): Match[] {
        return this.session.ask('reader', 'matchesByEntry', [entryId]);
    }

    matchesByEntryAndStage(entryIds: EntryId[], stageId: StageId, options: EntryMatchesOptions = {}): Match[] {
        return this.session.ask('reader', 'matchesByEntryAndStage', [entryIds, stageId, options]);
    }

    runningAndPlannedMatchesByEntry(entryId: EntryId): Match[] {
        return this.session.ask('reader', 'runningAndPlannedMatchesByEntry', [entryId]);
    }

    lastMatchStartDateByGroup(groupId: GroupId): number {
        return this.session.ask('reader', 'lastMatchStartDateByGroup', [groupId]);
    }

    allNextMatches(tournamentId: TournamentId, options: NextMatchesOptions = {}): Match[] {
        return this.session.ask('reader', 'allNextMatches', [tournamentId, options]);
    }

    allPreviousMatches(tournamentId: TournamentId): Match[] {
        return this.session.ask('reader', 'allPreviousMatches', [tournamentId]);
    }

    nextMatchByGroup(groupId: GroupId): Match | null {
        return this.session.ask('reader', 'nextMatchByGroup', [groupId]);
    }

    nextMatchesByGroup(groupId: GroupId, options: NextMatchesOptions = {}): Match[] {
        return this.session.ask('reader', 'nextMatchesByGroup', [groupId, options]);
    }

    checkIfMatchCanBePlayed(match: Match): boolean {
        return this.session.ask('reader', 'checkIfMatchCanBePlayed', [match]);
    }

    nextMatchesByCourt(tournamentId: TournamentId, courtId: CourtId, options: CourtMatchesOptions = {}): Match[] {
        return this.session.ask('reader', 'nextMatchesByCourt', [tournamentId, courtId, options]);
    }

    groupOrderByLastCourtAssignment(groupIds: GroupId[], offset = 0): GroupId[] {
        return this.session.ask('reader', 'groupOrderByLastCourtAssignment', [groupIds, offset]);
    }

    standingsByGroup(groupId: GroupId, options: StandingsOptions = {}): StandingsRow[] {
        return this.session.ask('reader', 'standingsByGroup', [groupId, options]);
    }

    standingsByStage(stageId: StageId): StandingsRow[][] {
        return this.session.ask('reader', 'standingsByStage', [stageId]);
    }

    standingsEntryInStage(entryId: EntryId, stageId: StageId): StandingsRow[] {
        return this.session.ask('reader', 'standingsEntryInStage', [entryId, stageId]);
    }

    standingsByStageGrouped(stageId: StageId, filter: StageStandingsFilter = {}): GroupStandings[] {
        return this.session.ask('reader', 'standingsByStageGrouped', [stageId, filter]);
    }

    maxNumberOfEntriesInGroup(disciplineId: DisciplineId): number {
        return this.session.ask('reader', 'maxNumberOfEntriesInGroup', [disciplineId]);
    }

    maxNumEliminationTrees(disciplineId: DisciplineId, wanted: number): number {
        return this.session.ask('reader', 'maxNumEliminationTrees', [disciplineId, wanted]);
    }

    courtsByTournament(tournamentId: TournamentId): Court[] {
        return this.session.ask('reader', 'courtsByTournament', [tournamentId]);
    }

    courtById(id: CourtId): Court | null {
        return this.session.ask('reader', 'courtById', [id]);
    }

    courtsByIds(ids: CourtId[]): Court[] {
        return this.session.ask('reader', 'courtsByIds', [ids]);
    }

    courtIdsByTournament(tournamentId: TournamentId, includeDeactivated = false): CourtId[] {
        return this.session.ask('reader', 'courtIdsByTournament', [tournamentId, includeDeactivated]);
    }

    courtAssignmentsByTournament(tournamentId: TournamentId): Record<CourtId, CourtAssignment> {
        return this.session.ask('reader', 'courtAssignmentsByTournament', [tournamentId]);
    }

    courtAssignmentsByDisciplines(disciplineIds: DisciplineId[]): CourtAssignment[] {
        return this.session.ask('reader', 'courtAssignmentsByDisciplines', [disciplineIds]);
    }

    getCourtAssignmentsByGroup(groupId: GroupId): CourtAssignment[] {
        return this.session.ask('reader', 'getCourtAssignmentsByGroup', [groupId]);
    }

    courtAssignmentById(tournamentId: TournamentId, courtId: CourtId): CourtAssignment | null {
        return this.session.ask('reader', 'courtAssignmentById', [tournamentId, courtId]);
    }

    activeMatchesByTournament(tournamentId: TournamentId): ActiveMatch[] {
        return this.session.ask('reader', 'activeMatchesByTournament', [tournamentId]);
    }

    activeMatchByCourt(tournamentId: TournamentId, courtId: CourtId): ActiveMatch | null {
        return this.session.ask('reader', 'activeMatchByCourt', [tournamentId, courtId]);
    }

    activeMatchByMatchId(matchId: MatchId): ActiveMatch[] {
        return this.session.ask('reader', 'activeMatchByMatchId', [matchId]);
    }

    activeMatchesByEntry(entryId: EntryId): ActiveMatch[] {
        return this.session.ask('reader', 'activeMatchesByEntry', [entryId]);
    }

    activeMatchesByEntryAndStage(entryId: EntryId, stageId: StageId): ActiveMatch[] {
        return this.session.ask('reader', 'activeMatchesByEntryAndStage', [entryId, stageId]);
    }

    unannouncedActiveMatches(tournamentId: TournamentId): ActiveMatch[] {
        return this.session.ask('reader', 'unannouncedActiveMatches', [tournamentId]);
    }

    reannouncementsByTournament(tournamentId: TournamentId): Reannouncement[] {
        return this.session.ask('reader', 'reannouncementsByTournament', [tournamentId]);
    }

    reannouncementsByMatch(matchId: MatchId): Reannouncement[] {
        return this.session.ask('reader', 'reannouncementsByMatch', [matchId]);
    }

    exportTournament(tournamentId: TournamentId): JsonRecord {
        return this.session.ask('reader', 'exportTournament', [tournamentId]);
    }

    /** The whole tournament in the federation's sport format, one document per group. */
    exportSportXML(players: SportPlayerDetailsMap, groupTexts: Record<string, string>): SportXMLDocument[] {
        return this.session.ask('reader', 'exportSportXML', [players, groupTexts]);
    }

    /** For the developer tools: how evenly each round of a Swiss group was paired. */
    getSwissFairnessRounds(groupId: GroupId): FairnessRound[] {
        return this.session.ask('reader', 'getSwissFairnessRounds', [groupId]);
    }

    /** For the developer tools: a Swiss group's entries and the pairs still open between them. */
    getSwissSigmaData(groupId: GroupId): SwissGraph {
        return this.session.ask('reader', 'getSwissSigmaData', [groupId]);
    }
}

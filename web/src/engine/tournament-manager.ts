import type { PersistenceService } from './persistence-service';
import { Discipline, Group, Stage, StageOptions, Tournament } from './records/competition';
import { BucketAssignment, Entry, EntryMeta, PaymentFlag } from './records/entries';
import { GroupSeed } from './records/group-seed';
import { CourtId, DisciplineId, EntryId, GroupId, MatchId, StageId, TournamentId } from './records/ids';
import { JsonRecord } from './records/json';
import { EncounterResult, Match, MatchSide } from './records/match';
import { StandingsConfig } from './records/standings';
import { EntryType } from './records/states';
import { DisciplineSummary, TournamentMeta } from './records/tournament-meta';
import { TournamentDump } from './records/tournament-dump';
import { Court, CourtAssignment } from './records/venue';
import { StageStartOptions } from './reader-options';

/**
 * The only way the application changes a tournament. Every changing
 * operation waits for the tournament's lock (5,000 ms), so operations issued
 * at once run one after another in call order; one that fails changes
 * nothing.
 */
export class TournamentManager {
    constructor(
        readonly tournamentId: TournamentId,
        private readonly persistence: PersistenceService,
    ) {}

    getMeta(sport: string): TournamentMeta {
        return this.question('getMeta', [sport]);
    }

    getSnapshot(appVersion: string, sport: string): TournamentDump {
        return this.question('getSnapshot', [appVersion, sport]);
    }

    getDisciplineSummary(): DisciplineSummary[] {
        return this.question('getDisciplineSummary', []);
    }

    createTournament(sport: string, data: JsonRecord = {}, options: JsonRecord = {}): Promise<Tournament> {
        return this.operation('createTournament', [sport, data, options]);
    }

    updateTournament(changes: JsonRecord): Promise<Tournament> {
        return this.operation('updateTournament', [changes]);
    }

    updateTournamentSettings(options: JsonRecord): Promise<void> {
        return this.operation('updateTournamentSettings', [options]);
    }

    prepareForCheckIn(courts = 0): Promise<void> {
        return this.operation('prepareForCheckIn', [courts]);
    }

    switchToPreRegistration(): Promise<void> {
        return this.operation('switchToPreRegistration', []);
    }

    switchToCheckIn(): Promise<void> {
        return this.operation('switchToCheckIn', []);
    }

    endTournament(): Promise<void> {
        return this.operation('endTournament', []);
    }

    resumeTournament(): Promise<void> {
        return this.operation('resumeTournament', []);
    }

    addDisciplineWithStage(
        name: string,
        shortName: string,
        stageName: string,
        entryType: EntryType,
        mode: string,
        stageOptions: StageOptions,
        standingsConfig: StandingsConfig,
        extra: JsonRecord = {},
    ): Promise<Discipline> {
        return this.operation('addDisciplineWithStage', [
            name,
            shortName,
            stageName,
            entryType,
            mode,
            stageOptions,
            standingsConfig,
            extra,
        ]);
    }

    addDiscipline(name: string, shortName: string, entryType: EntryType, extra: JsonRecord = {}): Promise<Discipline> {
        return this.operation('addDiscipline', [name, shortName, entryType, extra]);
    }

    updateDiscipline(disciplineId: DisciplineId, changes: JsonRecord): Promise<Discipline> {
        return this.operation('updateDiscipline', [disciplineId, changes]);
    }

    deleteDiscipline(disciplineId: DisciplineId): Promise<void> {
        return this.operation('deleteDiscipline', [disciplineId]);
    }

    updateOptionsForDiscipline(disciplineId: DisciplineId, options: JsonRecord): Promise<void> {
        return this.operation('updateOptionsForDiscipline', [disciplineId, options]);
    }

    addStage(
        name: string,
        mode: string,
        standingsConfig: StandingsConfig,
        options: StageOptions,
        disciplineIds: DisciplineId[],
    ): Promise<Stage> {
        return this.operation('addStage', [name, mode, standingsConfig, options, disciplineIds]);
    }

    updateStage(stageId: StageId, changes: JsonRecord): Promise<Stage> {
        return this.operation('updateStage', [stageId, changes]);
    }

    updateOptionsForStage(stageId: StageId, options: JsonRecord): Promise<void> {
        return this.operation('updateOptionsForStage', [stageId, options]);
    }

    updateStageAndGroups(
        stageId: StageId,
        mode: string,
        standingsConfig: StandingsConfig,
        options: JsonRecord,
        updateGroups: boolean,
        disciplineIds: DisciplineId[] | null = null,
    ): Promise<void> {
        return this.operation('updateStageAndGroups', [
            stageId,
            mode,
            standingsConfig,
            options,
            updateGroups,
            disciplineIds,
        ]);
    }

    updateStandingsConfig(stageId: StageId, config: StandingsConfig): Promise<void> {
        return this.operation('updateStandingsConfig', [stageId, config]);
    }

    deleteStage(stageId: StageId): Promise<void> {
        return this.operation('deleteStage', [stageId]);
    }

    checkPrerequisitesForNextStage(stageId: StageId): boolean {
        return this.question('checkPrerequisitesForNextStage', [stageId]);
    }

    startStages(stageIds: StageId[], options: StageStartOptions = {}): Promise<void> {
        return this.operation('startStages', [stageIds, options]);
    }

    forceStage(stageId: StageId, deleteLater: boolean): Promise<void> {
        return this.operation('forceStage', [stageId, deleteLater]);
    }

    addGroup(
        disciplineId: DisciplineId,
        stageId: StageId | null,
        name: string,
        options: JsonRecord,
        mode: string | null,
    ): Promise<Group> {
        return this.operation('addGroup', [disciplineId, stageId, name, options, mode]);
    }

    removeGroup(groupId: GroupId): Promise<void> {
        return this.operation('removeGroup', [groupId]);
    }

    createStageFromSeeds(
        disciplineId: DisciplineId,
        name: string,
        standingsConfig: StandingsConfig,
        groupSeeds: GroupSeed[],
    ): Promise<Stage> {
        return this.operation('createStageFromSeeds', [disciplineId, name, standingsConfig, groupSeeds]);
    }

    createTestRound(disciplineId: DisciplineId, groupSeed: GroupSeed): MatchSide[][][] {
        return this.question('createTestRound', [disciplineId, groupSeed]);
    }

    finishDiscipline(disciplineId: DisciplineId): Promise<void> {
        return this.operation('finishDiscipline', [disciplineId]);
    }

    resumeDiscipline(disciplineId: DisciplineId): Promise<void> {
        return this.operation('resumeDiscipline', [disciplineId]);
    }

    resetDisciplineToCheckIn(disciplineId: DisciplineId): Promise<void> {
        return this.operation('resetDisciplineToCheckIn', [disciplineId]);
    }

    addEntriesToDiscipline(
        entries: Entry[],
        disciplineId: DisciplineId,
        stageId: StageId | null = null,
        groupId: GroupId | null = null,
    ): Promise<void> {
        return this.operation('addEntriesToDiscipline', [entries, disciplineId, stageId, groupId]);
    }

    removeEntryFromDiscipline(entryId: EntryId, disciplineId: DisciplineId): Promise<void> {
        return this.operation('removeEntryFromDiscipline', [entryId, disciplineId]);
    }

    pauseEntry(entryId: EntryId, removeFromMatches = false): Promise<void> {
        return this.operation('pauseEntry', [entryId, removeFromMatches]);
    }

    unpauseEntry(entryId: EntryId): Promise<void> {
        return this.operation('unpauseEntry', [entryId]);
    }

    deactivateEntry(entryId: EntryId, disciplineIds: DisciplineId[]): Promise<void> {
        return this.operation('deactivateEntry', [entryId, disciplineIds]);
    }

    reactivateEntry(entryId: EntryId, disciplineIds: DisciplineId[]): Promise<void> {
        return this.operation('reactivateEntry', [entryId, disciplineIds]);
    }

    markParticipant(entryId: EntryId, color: string | null, isPublic: boolean, glow: boolean): Promise<void> {
        return this.operation('markParticipant', [entryId, color, isPublic, glow]);
    }

    addPreRegistration(entries: Entry[], disciplineId: DisciplineId, meta: EntryMeta | null = null): Promise<void> {
        return this.operation('addPreRegistration', [entries, disciplineId, meta]);
    }

    savePreRegistrationOrder(entryIds: EntryId[], disciplineId: DisciplineId): Promise<void> {
        return this.operation('savePreRegistrationOrder', [entryIds, disciplineId]);
    }

    replacePreRegistration(
        entryId: EntryId,
        entries: Entry[],
        disciplineId: DisciplineId,
        meta: EntryMeta | null = null,
    ): Promise<void> {
        return this.operation('replacePreRegistration', [entryId, entries, disciplineId, meta]);
    }

    saveCheckInOrder(entryIds: EntryId[], disciplineId: DisciplineId): Promise<void> {
        return this.operation('saveCheckInOrder', [entryIds, disciplineId]);
    }

    replaceEntryInDiscipline(disciplineId: DisciplineId, oldEntryId: EntryId, newEntry: Entry): Promise<void> {
        return this.operation('replaceEntryInDiscipline', [disciplineId, oldEntryId, newEntry]);
    }

    moveEntryToDiscipline(entryId: EntryId, disciplineId: DisciplineId): Promise<void> {
        return this.operation('moveEntryToDiscipline', [entryId, disciplineId]);
    }

    updateEntryBuckets(
        entryId: EntryId,
        disciplineId: DisciplineId,
        bucketAssignments: BucketAssignment[],
    ): Promise<void> {
        return this.operation('updateEntryBuckets', [entryId, disciplineId, bucketAssignments]);
    }

    updatePreRegistrationBuckets(
        entryId: EntryId,
        disciplineId: DisciplineId,
        bucketAssignments: BucketAssignment[],
    ): Promise<void> {
        return this.operation('updatePreRegistrationBuckets', [entryId, disciplineId, bucketAssignments]);
    }

    removePreRegistration(entryId: EntryId, disciplineId: DisciplineId): Promise<void> {
        return this.operation('removePreRegistration', [entryId, disciplineId]);
    }

    removeEntryFromTournament(entryId: EntryId): Promise<void> {
        return this.operation('removeEntryFromTournament', [entryId]);
    }

    removeAllPreRegistrationsForEntry(entryId: EntryId): Promise<void> {
        return this.operation('removeAllPreRegistrationsForEntry', [entryId]);
    }

    /** Without a group the entries stay in the stage without one. */
    assignEntriesToGroup(entryIds: EntryId[], stageId: StageId, groupId: GroupId | null = null): Promise<void> {
        return this.operation('assignEntriesToGroup', [entryIds, stageId, groupId]);
    }

    markDisciplinesAsPaid(entryId: EntryId, payments: PaymentFlag[]): Promise<void> {
        return this.operation('markDisciplinesAsPaid', [entryId, payments]);
    }

    removeIfOrphaned(entryId: EntryId): boolean {
        return this.question('removeIfOrphaned', [entryId]);
    }

    replaceDerivedTeams(disciplineId: DisciplineId, oldPlayerId: EntryId, newPlayerId: EntryId): void {
        return this.question('replaceDerivedTeams', [disciplineId, oldPlayerId, newPlayerId]);
    }

    newRound(stageId: StageId): Promise<void> {
        return this.operation('newRound', [stageId]);
    }

    removeLastRound(stageId: StageId): Promise<void> {
        return this.operation('removeLastRound', [stageId]);
    }

    saveMatchResult(
        matchId: MatchId,
        encounters: EncounterResult[],
        adminConfirmation: boolean,
        confirmations: EntryId[][] = [],
    ): Promise<Match> {
        return this.operation('saveMatchResult', [matchId, encounters, adminConfirmation, confirmations]);
    }

    saveLiveMatchResult(matchId: MatchId, encounters: EncounterResult[]): Promise<Match> {
        return this.operation('saveLiveMatchResult', [matchId, encounters]);
    }

    proposeEncounterResult(entryId: EntryId, matchId: MatchId, k: number, encounter: EncounterResult): Promise<Match> {
        return this.operation('proposeEncounterResult', [entryId, matchId, k, encounter]);
    }

    resetMatch(matchId: MatchId): Promise<Match> {
        return this.operation('resetMatch', [matchId]);
    }

    pauseMatch(matchId: MatchId): Promise<Match> {
        return this.operation('pauseMatch', [matchId]);
    }

    resumeMatch(matchId: MatchId): Promise<Match> {
        return this.operation('resumeMatch', [matchId]);
    }

    addCourts(count: number, startNumber: number | null = null): Promise<void> {
        return this.operation('addCourts', [count, startNumber]);
    }

    ensureCourts(count: number): Promise<void> {
        return this.operation('ensureCourts', [count]);
    }

    removeCourts(courtIds: CourtId[]): Promise<void> {
        return this.operation('removeCourts', [courtIds]);
    }

    saveCourts(courts: Court[]): Promise<void> {
        return this.operation('saveCourts', [courts]);
    }

    saveCourtAssignments(assignments: CourtAssignment[]): Promise<void> {
        return this.operation('saveCourtAssignments', [assignments]);
    }

    assignMatch(matchId: MatchId, courtId: CourtId): Promise<void> {
        return this.operation('assignMatch', [matchId, courtId]);
    }

    announceMatch(matchId: MatchId): Promise<void> {
        return this.operation('announceMatch', [matchId]);
    }

    announceAllMatches(): Promise<void> {
        return this.operation('announceAllMatches', []);
    }

    unannounceMatch(matchId: MatchId): Promise<void> {
        return this.operation('unannounceMatch', [matchId]);
    }

    reannounce(entryId: EntryId, matchId: MatchId): Promise<void> {
        return this.operation('reannounce', [entryId, matchId]);
    }

    clearReannouncements(entryId: EntryId, matchId: MatchId): Promise<void> {
        return this.operation('clearReannouncements', [entryId, matchId]);
    }

    assignMatches(): Promise<Court[]> {
        return this.operation('assignMatches', []);
    }

    private operation<T>(name: string, args: readonly unknown[]): Promise<T> {
        return this.persistence.session.manage<T>(this.tournamentId, name, args);
    }

    private question<T>(name: string, args: readonly unknown[]): T {
        return this.persistence.session.manageNow<T>(this.tournamentId, name, args);
    }
}

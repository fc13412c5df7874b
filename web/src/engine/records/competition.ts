import { DisciplineId, GroupId, RoundId, StageId, TournamentId } from './ids';
import { JsonRecord } from './json';
import { StandingsConfig } from './standings';
import { EntryType, GroupState, RoundName, StageState, TournamentState } from './states';

export interface Tournament extends JsonRecord {
    _id: TournamentId;
    code?: string;
    sport: string;
    name: string;
    description: string;
    startTime: string;
    endTime: string;
    state: TournamentState;
    stateDetail?: string;
    entryFee: boolean;
    entryFeeCurrency?: string;
    seriesId?: string;
    locationId?: string;
    ownerId?: string;
    adminIds: string[];
    wizzard?: string;
    numTablesPlanned: number;
    options: TournamentOptions;
    createdAt: string;
    updatedAt: string;
}

export interface TournamentOptions extends JsonRecord {
    tvxAppEnabled?: boolean;
    appCheckInAllowed?: boolean;
    disableSingleDisciplineCheckInMode?: boolean;
    shareOnResultPage?: boolean;
    multiDisciplineTournament?: boolean;
    matchAnnouncement?: 'automatic' | 'manual';
    activeMatchSize?: string;
    longMatchIndicatorEnabled?: boolean;
    /** Minutes. */
    longMatchIndicatorThreshold?: number;
    preRegistration?: boolean;
    preRegistrationInfo?: string;
    preRegistrationPublicWaitlist?: boolean;
    automaticallyOpenEntryFeeDialog?: boolean;
}

export interface Discipline extends JsonRecord {
    _id: DisciplineId;
    tournamentId: TournamentId;
    order: number;
    name: string;
    shortName: string;
    entryType: EntryType;
    finished?: boolean;
    preRegistrationLimit?: number;
    seriesFormat?: string;
}

export interface MatchConfiguration extends JsonRecord {
    name: string;
    draw: boolean;
    numPoints: number;
    numSets: number;
    twoAhead: boolean;
    quickEntry: boolean;
}

export interface StageOptions extends JsonRecord {
    pointsForWin?: number;
    pointsForDraw?: number;
    courtsPerMatch?: number;
    maxLostMatches?: number;
    byeRating?: boolean;
    useCloseMatchRating?: boolean;
    closeMatchDifference?: number;
    closeMatchPointsWin?: number;
    closeMatchPointsLoose?: number;
    numPlayersPerTeam?: number;
    hasMatchConfiguration?: boolean;
    matchConfigurations?: MatchConfiguration[];
    eliminationThirdPlace?: boolean;
    preventByes?: boolean;
    preDrawMatches?: boolean;
    pairingStyle?: 'monrad' | 'dutch';
    randomizeEntries?: boolean;
    numRoundsPlanned?: number;
    minPlannedRounds?: number;
    maxPlannedRounds?: number;
    bucketCategories?: JsonRecord[];
}

export interface Stage extends JsonRecord {
    _id: StageId;
    tournamentId: TournamentId;
    disciplineIds: DisciplineId[];
    order: number;
    name: string;
    state: StageState;
    /** A mode key such as "swiss". */
    tournamentMode: string;
    options: StageOptions;
    standingsConfig: StandingsConfig;
}

export interface Group extends JsonRecord {
    _id: GroupId;
    tournamentId: TournamentId;
    disciplineIds: DisciplineId[];
    stageId: StageId;
    order: number;
    /** May be a translation key. */
    name?: string;
    state: GroupState;
    /** Overrides the stage's mode. */
    tournamentMode?: string;
    /** Overrides the stage's options key by key. */
    options?: StageOptions;
    noNewRoundPossible?: boolean;
}

export interface Round extends JsonRecord {
    _id: RoundId;
    tournamentId: TournamentId;
    stageId: StageId;
    groupId: GroupId;
    groupOrder: number;
    order: number;
    /** The round number inside the group as the mode counts it, from 0. */
    index: number;
    name?: RoundName;
    nameParams?: JsonRecord;
}

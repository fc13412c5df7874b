import { DisciplineId, EntryId, GroupId, StageId, TournamentId } from './ids';
import { JsonRecord } from './json';

export interface StandingsColumn extends JsonRecord {
    /** A column id such as "points". */
    id: string;
    sort: boolean;
    visible: boolean;
}

export interface StandingsConfig extends JsonRecord {
    columns: StandingsColumn[];
    direction: string;
    hidePaused: boolean;
    hideRemoved: boolean;
}

/** One entry's statistics and places in one group. */
export interface StandingsRow extends JsonRecord {
    _id: string;
    entryId: EntryId;
    groupId: GroupId;
    tournamentId?: TournamentId;
    stageId?: StageId;
    disciplineId?: DisciplineId;
    order?: number;
    rank?: number;
    result?: number;
    deactivated?: boolean;
    paused?: boolean;
    matches?: number;
    points?: number;
    matchesWon?: number;
    matchesLost?: number;
    matchesDraw?: number;
    goals?: number;
    goalsIn?: number;
    goalsDiff?: number;
    hash?: string;
}

/** A group's rows, as the stage lists them. */
export interface GroupStandings {
    groupId: GroupId;
    rows: StandingsRow[];
}

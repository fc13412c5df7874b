import { DisciplineId, EntryId, GroupId, StageId, TournamentId } from './ids';
import { JsonRecord } from './json';

export interface StandingsColumn extends JsonRecord {
    /** A column id such as "points". */
    _id: string;
    sort: boolean;
    visible: boolean;
}

/** How the standings table shows a column's values. */
export type ColumnRenderer = 'place' | 'lms-lives' | 'int' | 'float' | 'corrected' | 'name';

/** A standings column as the table and the sort read it: what it is, and the stage's choice for it. */
export interface StandingsColumnInfo extends StandingsColumn {
    renderer: ColumnRenderer;
    /** Sorted ascending (the places and the name). */
    reversed: boolean;
    /** The first selected column. */
    main: boolean;
}

export interface StandingsConfig extends JsonRecord {
    columns: StandingsColumn[];
    /** "rtl" shows the columns in reverse priority order, the main column rightmost; else "ltr". */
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
    /** The result is final. */
    finalResult?: boolean;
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

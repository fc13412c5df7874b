import { DisciplineId, GroupId } from './records/ids';

// Option records of the queries; a member left out takes its default.

export interface RunningDisciplinesOptions {
    excludeFinished?: boolean;
}

export interface RunningStagesOptions {
    includePlanned?: boolean;
    /** Leave out stages all of whose disciplines are finished. */
    excludeFinishedDisciplines?: boolean;
    /** Move those stages to the end instead. */
    finishedDisciplinesLast?: boolean;
}

export interface NextMatchesOptions {
    includePlanned?: boolean;
    /** 0: no limit. */
    limit?: number;
}

export interface CourtMatchesOptions {
    /** Planned matches too, which wait for a court that is still busy. */
    includeBlocked?: boolean;
}

export interface EntryMatchesOptions {
    /** The side on which the asked entries are shown. */
    normalizeEntries?: 'left' | 'right';
}

export interface StandingsOptions {
    includeDeactivated?: boolean;
    includePaused?: boolean;
}

export interface StageStandingsFilter {
    disciplineId?: DisciplineId;
    groupId?: GroupId;
}

export interface StageStartOptions {
    skipGroupCreation?: boolean;
    force?: boolean;
}

export interface ReplayOptions {
    /** Apply what can be applied despite errors. Default false. */
    force?: boolean;
    /** Emit on the transaction stream. Default true. */
    emit?: boolean;
}

export interface ChainValidationOptions {
    /** Default true. */
    fullChain?: boolean;
}

import { Discipline, Group, Round, Stage, Tournament } from './competition';
import { Entry, EntryAssignment, EntryFeePayment, PreRegistration } from './entries';
import { TournamentId } from './ids';
import { JsonRecord } from './json';
import { Match } from './match';
import { StandingsRow } from './standings';
import { ActiveMatch, Court, CourtAssignment, Reannouncement } from './venue';

/** The whole store, list by list, with the position in the transaction log it was taken at. */
export interface TournamentDump extends JsonRecord {
    tournamentId: TournamentId;
    /** -1: no transaction yet. */
    transactionNumber: number;
    /** -1: no transaction yet. */
    transactionTimestamp: number;
    transactionInternalId?: string;
    appVersion?: string;
    formatVersion?: number;
    sport?: string;
    /** ISO time of the dump. */
    exportDate?: string;
    tournaments?: Tournament[];
    disciplines?: Discipline[];
    stages?: Stage[];
    groups?: Group[];
    entries?: Entry[];
    entryRelations?: EntryAssignment[];
    preRegistrations?: PreRegistration[];
    rounds?: Round[];
    matches?: Match[];
    standings?: StandingsRow[];
    courts?: Court[];
    courtAssignments?: CourtAssignment[];
    activeMatches?: ActiveMatch[];
    reannouncements?: Reannouncement[];
    entryFeePayments?: EntryFeePayment[];
}

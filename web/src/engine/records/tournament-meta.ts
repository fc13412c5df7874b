import { DisciplineId, TournamentId } from './ids';
import { JsonRecord } from './json';
import { EntryType, TournamentState } from './states';

export interface DisciplineSummary {
    _id: DisciplineId;
    name: string;
    shortName: string;
    /** The modes of its stages in order. */
    modes: string[];
    entryType: EntryType;
    seriesFormat: string | null;
}

/** The summary row the tournament lists show, with its record hash. */
export interface TournamentMeta extends JsonRecord {
    _id: TournamentId;
    name: string;
    sport: string;
    state: TournamentState;
    disciplines: DisciplineSummary[];
    numPlayers: number;
    numTeams: number;
    hash?: string;
}

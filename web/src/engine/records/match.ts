import { CourtId, EntryId, GroupId, MatchId, RoundId, StageId, TournamentId } from './ids';
import { JsonRecord } from './json';
import { MatchState } from './states';

/** A place of a drawn team: a player id, or none while open. */
export type EntrySlot = EntryId | null;

/** A side of a match: an entry id, the players of a drawn team, or none. */
export type MatchSide = EntryId | EntrySlot[] | null;

/** The two scores of one set, left first; null while not entered. */
export type SetScore = [number | null, number | null];

/** The sets of one encounter. */
export type EncounterResult = SetScore[];

export interface Match extends JsonRecord {
    _id: MatchId;
    tournamentId: TournamentId;
    stageId: StageId;
    groupId: GroupId;
    roundId: RoundId;
    roundOrder: number;
    order: number;
    /** Left first. */
    entries: MatchSide[];
    /** Every entry of both sides and a team's members. */
    entryIds: EntryId[];
    state: MatchState;
    /** One per match configuration. */
    encounters: EncounterResult[];
    points?: [number, number];
    /** 0 left, 1 right, -1 draw. */
    winner?: number;
    draw?: boolean;
    startTime?: string;
    endTime?: string;
    /** One list per encounter. */
    confirmations: EntryId[][];
    adminConfirmation: boolean;
    isLiveResult?: boolean;
    courts?: CourtId[];
}

import { CourtId, DisciplineId, EntryId, GroupId, MatchId, StageId, TournamentId } from './ids';
import { JsonRecord } from './json';

export interface Court extends JsonRecord {
    _id: CourtId;
    /** From 1. */
    number: number;
    name: string;
}

export interface CourtAssignment extends JsonRecord {
    _id: string;
    tournamentId: TournamentId;
    courtId: CourtId;
    active: boolean;
    disciplineIds: DisciplineId[];
    groupIds: GroupId[];
}

export interface ActiveMatch extends JsonRecord {
    courtId: CourtId;
    matchId: MatchId;
    tournamentId: TournamentId;
    stageId: StageId;
    groupId: GroupId;
    entryIds: EntryId[];
    announced: boolean;
}

export interface ReannouncementCall extends JsonRecord {
    time: string;
    cleared: boolean;
}

export interface Reannouncement extends JsonRecord {
    _id: string;
    tournamentId: TournamentId;
    stageId: StageId;
    groupId: GroupId;
    matchId: MatchId;
    entryId: EntryId;
    active: boolean;
    reannouncements: ReannouncementCall[];
}

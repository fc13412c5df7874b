import { DisciplineId, EntryId, GroupId, StageId, TournamentId } from './ids';
import { JsonRecord } from './json';
import { EntrySlot } from './match';
import { EntryKind } from './states';

/** The id a missing partner stands under. */
export const NO_PARTNER_ID = '<qor-no-partner>';

export interface EntryReference extends JsonRecord {
    _id: string;
    database: string;
}

export interface Entry extends JsonRecord {
    _id: EntryId;
    type: EntryKind;
    firstName?: string;
    lastName?: string;
    name?: string;
    categories?: string[];
    reference?: EntryReference[];
    /** The member places of a team. */
    players?: EntrySlot[];
    paused?: boolean;
    color?: string;
    colorPublic?: boolean;
    colorGlow?: boolean;
}

export interface BucketAssignment extends JsonRecord {
    categoryId: string;
    bucketId: string;
}

export interface EntryMeta extends JsonRecord {
    bucketAssignments?: BucketAssignment[];
}

/** An entry's place in a discipline, stage and group. */
export interface EntryAssignment extends JsonRecord {
    _id: string;
    entryId: EntryId;
    playerIds: EntryId[];
    tournamentId: TournamentId;
    disciplineId: DisciplineId;
    stageId: StageId;
    groupId?: GroupId;
    /** Check-in order. */
    order: number;
    drawOrder?: number;
    deactivated?: boolean;
    entryMeta?: EntryMeta;
}

export interface PreRegistration extends JsonRecord {
    _id: string;
    entryId: EntryId;
    /** May hold NO_PARTNER_ID. */
    playerIds: EntryId[];
    tournamentId: TournamentId;
    disciplineId: DisciplineId;
    /** The place in the discipline's list; beyond the limit the waiting list. */
    order: number;
    entryMeta?: EntryMeta;
}

export interface EntryFeePayment extends JsonRecord {
    _id: string;
    tournamentId: TournamentId;
    disciplineId: DisciplineId;
    playerId: EntryId;
    paid: boolean;
}

export interface PaymentFlag extends JsonRecord {
    disciplineId: DisciplineId;
    paid: boolean;
}

import { DisciplineId, EntryId } from './ids';

export interface DisciplineNames {
    /** The short names joined by ", ". */
    shortName: string;
    /** The one discipline's name; "" for a shared stage. */
    name: string;
}

export interface DisciplineEntryIds {
    disciplineId: DisciplineId;
    entryIds: EntryId[];
}

export interface SimpleEntryMember {
    _id: EntryId;
    name: string;
}

export interface SimpleEntry {
    _id: EntryId;
    name: string;
    entries: SimpleEntryMember[];
}

export interface PreRegistrationCount {
    /** Places taken inside the limits. */
    num: number;
    /** Beyond the limits. */
    waitingList: number;
    total: number;
}

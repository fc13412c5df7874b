import type { Entry } from '../../engine/records/entries';
import { isJsonRecord } from '../json-record';

export interface ClubMembership {
  club: string;
  association?: string;
  clubCity?: string;
}

/** A federation player record, a read-only document of an organisation player database. */
export interface DBPlayer {
  _id: string;
  firstName: string;
  lastName: string;
  chineseName?: string;
  birthYear?: number;
  categories: string[];
  /** Where it is missing, the record's `_id` is shown as the national id. */
  nationalId?: string;
  internationalId?: string;
  /** The federation's licence class. */
  nationalLicence?: string;
  clubMemberships: ClubMembership[];
  type: 'player';
  /** The database the record belongs to. */
  source: string;
}

function fromEntry(entry: Entry): DBPlayer {
  if (entry.type !== 'player') throw new Error(`[DBPlayer.fromEntry] Invalid entry type: ${entry.type}`);
  const [reference] = entry.reference ?? [];
  if (reference === undefined) throw new Error('[DBPlayer.fromEntry] Invalid entry reference');
  return {
    _id: entry._id,
    firstName: entry.firstName ?? '',
    lastName: entry.lastName ?? '',
    clubMemberships: [],
    categories: [...(entry.categories ?? [])],
    type: 'player',
    source: reference.database,
  };
}

function isExternalDBPlayer(value: unknown): value is DBPlayer {
  return isJsonRecord(value) && typeof value['source'] === 'string' && value['source'] !== 'local';
}

/** Making and recognising federation records. */
export const DBPlayer = {
  /** The record a player entry stands for, from the entry's first reference. */
  fromEntry,
  isExternalDBPlayer,
};

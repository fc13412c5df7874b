import { isJsonRecord } from '../json-record';
import type { ClubMembership, DBPlayer } from './db-player';

export interface ReplicaRecords {
  records: DBPlayer[];
  /** Documents left out or read with parts missing. */
  faults: number;
}

/** Design documents and the like; they are no players. */
export function isServerDocumentId(id: string): boolean {
  return id.startsWith('_');
}

/**
 * The federation records of an organisation replica. The documents come from the federations: one that is no
 * record is left out, and a record with missing names or lists reads them as empty, so one bad record cannot break
 * the merged list.
 */
export function readReplicaRecords(documents: readonly unknown[], database: string): ReplicaRecords {
  const records: DBPlayer[] = [];
  let faults = 0;
  for (const document of documents) {
    if (!isJsonRecord(document) || typeof document['_id'] !== 'string') {
      faults++;
      continue;
    }
    if (isServerDocumentId(document['_id'])) continue;
    const { _rev, _conflicts, ...members } = document;
    const firstName = textOr(members['firstName']);
    const lastName = textOr(members['lastName']);
    const categories = textList(members['categories']);
    const clubMemberships = membershipList(members['clubMemberships']);
    if ([firstName, lastName, categories, clubMemberships].includes(undefined)) faults++;
    records.push({
      ...members,
      _id: document['_id'],
      firstName: firstName ?? '',
      lastName: lastName ?? '',
      categories: categories ?? [],
      clubMemberships: clubMemberships ?? [],
      type: 'player',
      source: database,
    });
  }
  return { records, faults };
}

function textOr(value: unknown): string | undefined {
  return typeof value === 'string' ? value : undefined;
}

function textList(value: unknown): string[] | undefined {
  return Array.isArray(value) ? value.filter((item): item is string => typeof item === 'string') : undefined;
}

// Many federations keep no clubs: only a list of something else is a fault.
function membershipList(value: unknown): ClubMembership[] | undefined {
  if (value === undefined) return [];
  return Array.isArray(value) ? value.filter(isClubMembership) : undefined;
}

function isClubMembership(value: unknown): value is ClubMembership {
  return isJsonRecord(value) && typeof value['club'] === 'string';
}

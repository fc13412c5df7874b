import type Dexie from 'dexie';
import type { Table } from 'dexie';

/** Thrown inside a write when it needs more revisions than were drawn for it; the write is then tried again. */
class RevisionsUsedUp extends Error {}

/**
 * Revisions for the rows of one database transaction. The random part is
 * drawn before the transaction starts: awaiting the browser's digest inside
 * it would let the database transaction end.
 */
export class Revisions {
  constructor(private readonly digests: string[]) {}

  /**
   * The counter of the previous revision plus one (1 when there is none or it
   * does not parse), "-", and a SHA-256 digest of a random UUID: random, so it
   * says nothing about the content.
   */
  createRevision(previous?: string): string {
    const digest = this.digests.pop();
    if (digest === undefined) throw new RevisionsUsedUp();
    return `${counterOf(previous) + 1}-${digest}`;
  }
}

export async function drawRevisions(count: number): Promise<Revisions> {
  return new Revisions(await Promise.all(Array.from({ length: count }, randomDigest)));
}

/**
 * Runs the write in one read-write database transaction with as many
 * revisions as `rowsToRevise` expects; when rows were added meanwhile and
 * they do not suffice, the transaction is undone and the write runs again.
 */
export async function writeWithRevisions<T>(
  database: Dexie,
  tables: Table[],
  rowsToRevise: () => Promise<number>,
  write: (revisions: Revisions) => Promise<T>,
): Promise<T> {
  for (;;) {
    const revisions = await drawRevisions(await rowsToRevise());
    try {
      return await database.transaction('rw', tables, () => write(revisions));
    } catch (error: unknown) {
      if (!(error instanceof RevisionsUsedUp)) throw error;
    }
  }
}

function counterOf(revision: string | undefined): number {
  const counter = revision?.split('-', 1)[0] ?? '';
  return /^\d+$/.test(counter) ? Number(counter) : 0;
}

async function randomDigest(): Promise<string> {
  const digest = await crypto.subtle.digest('SHA-256', new TextEncoder().encode(crypto.randomUUID()));
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

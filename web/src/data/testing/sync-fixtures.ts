import type { HttpTestingController, TestRequest } from '@angular/common/http/testing';

import type { TournamentMeta } from '../../engine/records/tournament-meta';
import type { Transaction } from '../../engine/records/transaction';
import type { StoredTransaction } from '../tournament-store/stored-transaction';
import { transactionRowId } from '../tournament-store/transaction-row-id';

/** The internalId of a transaction; another variant is a second history of the same number. */
export function internalIdOf(tournamentId: string, number: number, variant = 'a'): string {
  return `${tournamentId.replace(/\W/g, '').slice(0, 8)}${variant}${String(number).padStart(10, '0')}`;
}

/** Transaction `number` of a chain whose transactions all have the variant, the last one possibly another. */
export function transaction(tournamentId: string, number: number, variant = 'a'): Transaction {
  const internalId = internalIdOf(tournamentId, number, variant);
  return {
    _id: transactionRowId(tournamentId, number, internalId),
    tournamentId,
    timestamp: 1_700_000_000_000 + number,
    changes: [{ change: 'UPDATE_TOURNAMENT', tournament: { name: `${tournamentId} ${number}${variant}` } }],
    format: 2,
    number,
    basedOn: number > 0 ? internalIdOf(tournamentId, number - 1) : null,
    name: 'UPDATE_TOURNAMENT',
    internalId,
  };
}

export function chain(tournamentId: string, count: number, from = 0): Transaction[] {
  return Array.from({ length: count }, (_, index) => transaction(tournamentId, from + index));
}

/** The row as another machine stored it: what the cloud service passes on. */
export function remoteRow(tx: Transaction, revisionCounter = 1, deleted: 0 | 1 = 0): StoredTransaction {
  return {
    ...(tx as StoredTransaction),
    _rev: `${revisionCounter}-${'b'.repeat(64)}`,
    sync: { timestamp: tx.timestamp + 5, deleted, userId: 'user-1', machineId: 'otherMachineAAAAAAAAA' },
  };
}

export function meta(tournamentId: string): TournamentMeta {
  return {
    _id: tournamentId,
    name: tournamentId,
    sport: 'table_soccer',
    state: 'planned',
    disciplines: [],
    numPlayers: 0,
    numTeams: 0,
    ownerId: 'user-1',
    startTime: null,
    endTime: null,
    createdAt: '2025-02-01T08:00:00.000Z',
    hash: 'h',
  };
}

// The in-memory database runs in these turns, which fake timers leave alone (a Node global the page has not).
const nextTurn = () =>
  new Promise<void>((resolve) => (globalThis as unknown as { setImmediate(run: () => void): void }).setImmediate(resolve));

/** The next request to the address, once the service has made it (it reads the store first). */
export async function nextRequest(backend: HttpTestingController, url: string): Promise<TestRequest> {
  for (let turn = 0; turn < 10_000; turn++) {
    const requests = backend.match(url);
    if (requests.length > 1) throw new Error(`${requests.length} requests to ${url} at once`);
    if (requests.length === 1) return requests[0];
    await nextTurn();
  }
  throw new Error(`No request to ${url}`);
}

import type { StoredTransaction } from '../tournament-store/stored-transaction';

/** A stored row of tournament "t": "<internalId>@<machine>" based on the given id; "~" at the end marks it deleted. */
export function storedRow(number: number, label: string, basedOn?: string, tournamentId = 't'): StoredTransaction {
  const deleted = label.endsWith('~');
  const [internalId, machineId] = label.replace('~', '').split('@');
  return {
    _id: `${tournamentId}:${number}:${internalId}`,
    tournamentId,
    timestamp: 1_700_000_000_000 + number,
    changes: [],
    format: 2,
    number,
    name: 'UPDATE_TOURNAMENT',
    internalId,
    ...(basedOn ? { basedOn } : {}),
    _rev: `1-${'0'.repeat(64)}`,
    sync: { timestamp: 0, deleted: deleted ? 1 : 0, userId: 'u', machineId },
  };
}

/** A chain of rows on one machine from `from` to `to`, internal ids "<prefix><number>", continuing `after`. */
export function storedChain(
  machine: string,
  prefix: string,
  from: number,
  to: number,
  after?: string,
  tournamentId = 't',
): StoredTransaction[] {
  const rows: StoredTransaction[] = [];
  for (let number = from; number <= to; ++number) {
    const basedOn = number === from ? after : `${prefix}${number - 1}`;
    rows.push(storedRow(number, `${prefix}${number}@${machine}`, basedOn, tournamentId));
  }
  return rows;
}

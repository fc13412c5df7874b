import type { ChangeHandler } from '../../engine/change-handler';
import type { StoredTransaction } from '../tournament-store/stored-transaction';

/**
 * Whether the store dropped the engine's last transaction: a synchronisation
 * replaced the head, so replaying on top of it would keep a dropped branch.
 * `rows` are the live stored rows from the head's number on; a head this
 * window has not stored yet is not replaced.
 */
export function isHeadReplaced(
  changes: ChangeHandler,
  rows: readonly StoredTransaction[],
  notYetStored: ReadonlySet<string>,
): boolean {
  const head = changes.getTransactionLog().at(-1);
  if (head?.internalId === undefined || notYetStored.has(head.internalId)) return false;
  const sameNumber = rows.filter((row) => row.number === head.number);
  if (!sameNumber.some((row) => row.internalId === head.internalId)) return true;
  return rows.some((row) => row.number === head.number + 1 && row.basedOn !== head.internalId);
}

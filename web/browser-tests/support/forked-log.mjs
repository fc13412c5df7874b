// Stored rows of a tournament whose log forks after transaction 3: 3 → 4a → 5a made on another machine, 3 → 4b
// on this one. Made by the engine module in node, as the page's own engine would make them.
import { engineSession as session, storedRow as stored } from './node-engine.mjs';

/** The rows, and the internal ids by their names in the picture above. */
export async function forkedRows(tournamentId, { ownMachineId, otherMachineId }) {
  const first = await session(tournamentId, { immediate: true });
  await first.manage('createTournament', ['table_soccer', { name: 'Forked Cup' }, {}]);
  for (const name of ['Forked Cup 1', 'Forked Cup 2', 'Forked Cup 3']) await first.manage('updateTournament', [{ name }]);
  const base = await first.persist('getNewTransactions', [true]);
  await first.manage('updateTournament', [{ name: 'Other Branch 4' }]);
  await first.manage('updateTournament', [{ name: 'Other Branch 5' }]);
  const other = await first.persist('getNewTransactions', [true]);
  first.close();

  const second = await session(tournamentId, { immediate: true });
  await second.persist('loadTournament', [base, true]);
  await second.manage('updateTournament', [{ name: 'Own Branch 4' }]);
  const own = await second.persist('getNewTransactions', [true]);
  second.close();

  return {
    rows: [
      ...base.map((transaction) => stored(transaction, otherMachineId)),
      ...other.map((transaction) => stored(transaction, otherMachineId)),
      ...own.map((transaction) => stored(transaction, ownMachineId)),
    ],
    ids: { base3: base[3].internalId, other4: other[0].internalId, other5: other[1].internalId, own4: own[0].internalId },
  };
}

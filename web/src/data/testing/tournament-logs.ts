import { vi } from 'vitest';

import type { Transaction } from '../../engine/records/transaction';
import { createTournamentEngineObjects, type TournamentEngineObjects } from '../tournament/tournament-engine-objects';

/** Lets the engine's batch window and stream debounce pass. */
export const settleEngine = () => vi.advanceTimersByTimeAsync(250);

const systemClock = { now: () => Date.now() };

/** A scratch engine for writing logs as another machine would; destroyed by the caller. */
export function scratchEngine(tournamentId: string): TournamentEngineObjects {
  return createTournamentEngineObjects(tournamentId, true, systemClock);
}

/** Transactions 0 to count - 1 of a new tournament: its creation, then one renaming each. */
export async function tournamentLog(tournamentId: string, count: number): Promise<Transaction[]> {
  const engine = scratchEngine(tournamentId);
  try {
    await engine.manager.createTournament('table_soccer', {}, {});
    await settleEngine();
    for (let number = 1; number < count; ++number) {
      await engine.manager.updateTournament({ name: `Cup ${number}` });
      await settleEngine();
    }
    return engine.persistence.changeHandler.getNewTransactions(true);
  } finally {
    engine.persistence.destroy();
  }
}

/** The transactions that continue `log` with `count` renamings, as another machine would make them. */
export async function continuedLog(tournamentId: string, log: Transaction[], count: number, name = 'Other'): Promise<Transaction[]> {
  const engine = scratchEngine(tournamentId);
  try {
    await engine.persistence.loadTournament(log, true);
    for (let number = 0; number < count; ++number) {
      await engine.manager.updateTournament({ name: `${name} ${number}` });
      await settleEngine();
    }
    return engine.persistence.changeHandler.getNewTransactions(true);
  } finally {
    engine.persistence.destroy();
  }
}

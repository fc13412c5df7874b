import { createEnvironmentInjector, EnvironmentInjector } from '@angular/core';

import type { Entry, EntryId } from '../../../engine';
import { loadEngine } from '../../../engine/engine-module-loader';
import { PersistenceService } from '../../../engine/persistence-service';
import { TournamentDatabase } from '../../../engine/tournament-database';
import { TournamentManager } from '../../../engine/tournament-manager';
import { EntryNameService } from '../../tournament/entry-name.service';
import { tournamentProviderOf } from '../../testing/bare-tournament';
import { TournamentProvider } from '../../tournament/tournament-provider';

/** Milliseconds of one run: to the first list of names, and from a player's mark to the list that shows it. */
export interface EntryNamesTiming {
  firstListMs: number;
  afterMarkMs: number;
}

const BENCH_TOURNAMENT_ID = 'qor:NamesBench001';
const standingsConfig = { columns: [], direction: 'rtl' as const, hidePaused: false, hideRemoved: false };
const pastBatchWindow = () => new Promise((resolve) => setTimeout(resolve, 150));

/** `count` checked-in players' names through `getEntriesFromIds`, `runs` times over one tournament. */
export async function benchEntryNames(parent: EnvironmentInjector, count: number, runs: number): Promise<EntryNamesTiming[]> {
  await loadEngine();
  const persistence = new PersistenceService(new TournamentDatabase(BENCH_TOURNAMENT_ID));
  const manager = new TournamentManager(BENCH_TOURNAMENT_ID, persistence);
  try {
    await manager.createTournament('table_soccer');
    const discipline = await manager.addDisciplineWithStage('Singles', 'S', 'Main', 'single', 'swiss', {}, standingsConfig);
    await manager.prepareForCheckIn(0);
    const players: Entry[] = Array.from({ length: count }, (_, index) => ({
      _id: `bench-${index}`,
      type: 'player',
      firstName: `First ${index}`,
      lastName: `Last ${index}`,
    }));
    await manager.addEntriesToDiscipline(players, discipline._id);
    await pastBatchWindow();

    const provider = tournamentProviderOf(persistence, BENCH_TOURNAMENT_ID);
    const injector = createEnvironmentInjector(
      [EntryNameService, { provide: TournamentProvider, useValue: provider }],
      parent,
    );
    const names = injector.get(EntryNameService);
    const ids: EntryId[] = players.map((player) => player._id);
    const timings: EntryNamesTiming[] = [];
    for (let run = 0; run < runs; ++run) {
      let emittedAt = 0;
      const started = performance.now();
      const subscription = names.getEntriesFromIds(ids).subscribe(() => (emittedAt = performance.now()));
      const firstListMs = emittedAt - started;
      const marked = performance.now();
      await manager.markParticipant(ids[run * 7], run % 2 === 0 ? 'red' : 'blue', true, false);
      const afterMarkMs = emittedAt - marked;
      subscription.unsubscribe();
      timings.push({ firstListMs, afterMarkMs });
      await pastBatchWindow();
    }
    injector.destroy();
    return timings;
  } finally {
    persistence.destroy();
  }
}

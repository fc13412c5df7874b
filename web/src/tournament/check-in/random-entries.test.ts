import type { PlayerItem } from '../../data/players/player-item';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { type BareTournament, bareTournament } from '../../ui-kit/testing/bare-tournament';
import { RandomPlayerDraw, randomEntriesFor } from './random-entries';

const COLUMNS = { columns: [], direction: 'rtl' as const, hidePaused: false, hideRemoved: false };
const record = (id: string): PlayerItem => ({ _id: id, firstName: id, lastName: 'Db', categories: [], type: 'player', source: 'local' });
const names = (entries: { type: string; firstName?: string; lastName?: string; name?: string }[]) =>
  entries.filter((entry) => entry.type !== 'team').map((entry) => entry.name ?? `${entry.firstName} ${entry.lastName}`);

describe('random entries', () => {
  let tournament: BareTournament;
  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:RandomEntries01');
  }, ENGINE_LOAD_TIMEOUT_MS);
  afterAll(() => tournament.destroy());

  it('draws the loaded players once each, leaves out those in the tournament, then numbers after the highest generic player', () => {
    const inTournament = [
      { _id: 'x', type: 'player' as const, firstName: 'Player', lastName: '2' },
      { _id: 'y', type: 'player_name' as const, name: 'Player 7' },
      { _id: 'b', type: 'player' as const, firstName: 'b', lastName: 'Db' },
    ];
    const draw = new RandomPlayerDraw([record('a'), record('b'), record('c')], inTournament, () => 0);
    const drawn = Array.from({ length: 4 }, () => draw.next());
    expect(names(drawn)).toEqual(['a Db', 'c Db', 'Player 8', 'Player 9']);
    expect(drawn[0].reference).toEqual([{ _id: 'a', database: 'local' }]);
    expect(drawn[2]).toMatchObject({ type: 'player', reference: [] });
  });

  it('makes teams of the stage size with their members first, and nothing for named teams', async () => {
    const byp = await tournament.manager.addDisciplineWithStage('Doubles', 'D', 'Main', 'byp', 'swiss', { numPlayersPerTeam: 3 }, COLUMNS);
    const named = await tournament.manager.addDisciplineWithStage('Teams', 'T', 'Main', 'team_name', 'swiss', {}, COLUMNS);
    const draw = new RandomPlayerDraw([], []);
    const entries = randomEntriesFor(tournament.provider.reader, byp, 2, draw);
    expect(entries.map((entry) => entry.type)).toEqual(['player', 'player', 'player', 'team', 'player', 'player', 'player', 'team']);
    expect(entries[3].players).toEqual(entries.slice(0, 3).map((entry) => entry._id));
    expect(randomEntriesFor(tournament.provider.reader, named, 5, draw)).toEqual([]);
  });

  it('a second bulk add after a reload adds new players instead of repeating ids', async () => {
    const { reader } = tournament.provider;
    const singles = await tournament.manager.addDisciplineWithStage('Singles', 'S', 'Main', 'single', 'swiss', {}, COLUMNS);
    for (let round = 0; round < 2; round++) {
      // A new draw each time, as after a reload of the page.
      const draw = new RandomPlayerDraw([], reader.playersByTournament(reader.tournamentId()));
      await tournament.manager.addEntriesToDiscipline(randomEntriesFor(reader, singles, 3, draw), singles._id);
    }
    expect(reader.entriesOfFirstStage(singles._id)).toHaveLength(6);
  });
});

import type { Match } from '../../engine/records/match';
import { playedWithMatrix } from './played-with-matrix';

const match = (entries: Match['entries'], state: Match['state'] = 'played') => ({ entries, state }) as Match;
const NAMES: Record<string, string> = { a: 'Anna', b: 'Ben', c: 'Cleo', d: 'Dora' };

describe('the played-with matrix', () => {
  it('counts matches, byes, partners in one slot and opponents across, entries sorted by name', () => {
    const rows = playedWithMatrix(
      [match([['a', 'b'], ['c', 'd']]), match([['a', 'c'], ['b', null]]), match(['d', null], 'bye')],
      (id) => NAMES[id],
    );
    expect(rows.map((row) => [row.name, row.matches, row.byes])).toEqual([
      ['Anna', 2, 0],
      ['Ben', 2, 0],
      ['Cleo', 2, 0],
      ['Dora', 2, 1],
    ]);
    const anna = rows[0].pairs;
    expect(anna).toEqual({ b: { with: 1, against: 1 }, c: { with: 1, against: 1 }, d: { with: 0, against: 1 } });
    expect(rows[3].pairs['a']).toEqual({ with: 0, against: 1 });
  });

  it('names an entry without a name by its id', () => {
    expect(playedWithMatrix([match(['x', 'a'])], (id) => NAMES[id]).map((row) => row.name)).toEqual(['Anna', 'x']);
  });
});

import { LocalDBPlayer } from '../../data/players/local-db-player';
import type { PlayerTag } from '../../data/players/player-tag';
import type { LocalDatabaseSettings } from '../../data/user-db/user-settings';
import { availableColumns, shownColumns } from './player-columns';
import { INITIAL_SORT, indexPlayerRows, playerRows, type PlayerSort } from './player-table-data';

const tag = (name: string): PlayerTag => ({ _id: `t-${name}`, name, color: 'red' });
const player = (id: string, fields: Partial<LocalDBPlayer> = {}): LocalDBPlayer => ({ ...LocalDBPlayer.withoutRef(id), ...fields });

const PLAYERS = [
  player('p1', { firstName: 'Ann', lastName: 'Smith', tags: [tag('goalie'), tag('junior')], rating: 3 }),
  player('p2', { firstName: 'Bo', lastName: 'Berg', tags: [tag('goalie')], member: true, comment: 'b' }),
  player('p3', { nickName: 'Zed', rating: 3, comment: 'a' }),
  player('p4', { firstName: 'Annika', lastName: 'Ek', chineseName: '安' }),
  player('p5', { nickName: '10' }),
  player('p6', { nickName: '9', rating: 5 }),
];
const CLUBS: Record<string, string[]> = { p1: ['Kicker Köln', 'FC B'], p3: ['A-Team'] };
const rows = playerRows(PLAYERS, (p) => CLUBS[p._id] ?? []);
const ids = (list: { player: LocalDBPlayer }[]) => list.map((row) => row.player._id);

describe('the player table search', () => {
  const data = indexPlayerRows(rows);

  it.each([
    { query: '', found: ['p1', 'p2', 'p3', 'p4', 'p5', 'p6'] },
    { query: 'goalie', found: ['p1', 'p2'] },
    { query: 'GOAL', found: ['p1', 'p2'] },
    { query: 'junior', found: ['p1'] },
    { query: 'ann', found: ['p1', 'p4'] },
    { query: 'ann smi', found: ['p1'] },
    { query: 'berg', found: ['p2'] },
    { query: 'zed', found: ['p3'] },
    { query: '安', found: ['p4'] },
    { query: 'nobody', found: [] },
  ])('"$query" finds $found', ({ query, found }) => expect(ids(data.query(query, INITIAL_SORT)).sort()).toEqual(found));

  it('sorts what it finds', () => {
    expect(ids(data.query('goalie', { column: 'player', direction: 'desc' }))).toEqual(['p2', 'p1']);
  });

  it('gives the club cell from the linked records', () => {
    expect(rows.map((row) => row.club)).toEqual(['Kicker Köln, FC B', '', 'A-Team', '', '', '']);
  });
});

describe('the player table sort', () => {
  it.each<{ sort: PlayerSort; order: string[] }>([
    { sort: { column: 'player', direction: 'asc' }, order: ['p6', 'p5', 'p1', 'p4', 'p2', 'p3'] },
    { sort: { column: 'player', direction: 'desc' }, order: ['p3', 'p2', 'p4', 'p1', 'p5', 'p6'] },
    { sort: { column: 'rating', direction: 'asc' }, order: ['p2', 'p4', 'p5', 'p1', 'p3', 'p6'] },
    { sort: { column: 'rating', direction: 'desc' }, order: ['p6', 'p1', 'p3', 'p2', 'p4', 'p5'] },
    { sort: { column: 'member', direction: 'desc' }, order: ['p2', 'p1', 'p3', 'p4', 'p5', 'p6'] },
    { sort: { column: 'club', direction: 'asc' }, order: ['p2', 'p4', 'p5', 'p6', 'p3', 'p1'] },
    { sort: { column: 'comment', direction: 'asc' }, order: ['p1', 'p4', 'p5', 'p6', 'p3', 'p2'] },
    { sort: { column: 'tags', direction: 'asc' }, order: ['p3', 'p4', 'p5', 'p6', 'p1', 'p2'] },
  ])('$sort.column $sort.direction gives $order', ({ sort, order }) => expect(ids(indexPlayerRows(rows).query('', sort))).toEqual(order));
});

describe('the shown columns', () => {
  const all: LocalDatabaseSettings = { useExternalDatabase: true, usePlayerRating: true, useMemberStatus: true };

  it.each<{ settings: LocalDatabaseSettings; available: string[]; shown: string[] }>([
    { settings: {}, available: ['player', 'comment', 'tags'], shown: ['player', 'comment', 'tags'] },
    { settings: all, available: ['player', 'rating', 'member', 'club', 'comment', 'tags'], shown: ['player', 'rating', 'member', 'club', 'comment', 'tags'] },
    { settings: { ...all, tableColumns: ['tags', 'rating'] }, available: ['player', 'rating', 'member', 'club', 'comment', 'tags'], shown: ['player', 'tags', 'rating'] },
    { settings: { ...all, usePlayerRating: false, tableColumns: ['tags', 'rating'] }, available: ['player', 'member', 'club', 'comment', 'tags'], shown: ['player', 'tags'] },
    { settings: { tableColumns: [] }, available: ['player', 'comment', 'tags'], shown: ['player'] },
    { settings: { tableColumns: ['player', 'comment', 'nonsense'] }, available: ['player', 'comment', 'tags'], shown: ['player', 'comment'] },
  ])('$settings gives $shown', ({ settings, available, shown }) => {
    expect(availableColumns(settings)).toEqual(available);
    expect(shownColumns(settings)).toEqual(shown);
  });
});

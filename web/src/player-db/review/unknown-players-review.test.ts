/// <reference types="node" />
import { readFileSync } from 'node:fs';
import { TranslateMessageFormatCompiler } from 'ngx-translate-messageformat-compiler';

import type { DBPlayer } from '../../data/players/db-player';
import { LocalDBPlayer, type PlayerRef } from '../../data/players/local-db-player';
import type { UnknownPlayer, UnknownPlayersRecord } from '../../data/players/unknown-players-record';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { UnknownPlayersReview, type UnknownPlayersLookup } from './unknown-players-review';

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

const ORVL = 'playerdb-table_soccer-orvl';
const place = { disciplineName: 'Open Singles', disciplineShortName: 'OS', lastStageName: 'Final', lastStageResult: 1 };
const named = (id: string, name: string): UnknownPlayer => ({ _id: id, name, ...place });
const fromRecord = (id: string, source = ORVL): UnknownPlayer => ({ _id: id, firstName: 'Lena', lastName: `Berg${id}`, source, ...place });
const federation = (id: string): DBPlayer => ({ _id: id, firstName: 'Lena', lastName: `Berg${id}`, categories: [], clubMemberships: [], type: 'player', source: ORVL });
const record = (id: string, date: string, players: UnknownPlayer[]): UnknownPlayersRecord => ({
  _id: id,
  tournamentId: id,
  tournamentName: `Cup ${id}`,
  tournamentDate: date,
  players,
});

/** The stored records and the own list, as the review sees them. */
function fakeDatabases(stored: UnknownPlayersRecord[], options: { linked?: string[]; missing?: string[]; existing?: string[] } = {}) {
  const records = structuredClone(stored);
  const added: LocalDBPlayer[] = [];
  const log = { error: vi.fn() };
  let ids = 0;
  const lookup: UnknownPlayersLookup = {
    getUnknownPlayers: async () => structuredClone(records),
    deletePlayer: async (recordId, playerId) => {
      const found = records.find((each) => each._id === recordId);
      if (!found) return;
      found.players = found.players.filter((player) => player._id !== playerId);
      if (found.players.length === 0) records.splice(records.indexOf(found), 1);
    },
    deleteTournament: async (recordId) => void records.splice(records.findIndex((each) => each._id === recordId), 1),
    getPlayerByRef: (ref: PlayerRef) => (options.linked?.includes(ref._id) ? LocalDBPlayer.withoutRef(`player-${ref._id}`) : undefined),
    getExternalPlayer: (id) => (options.missing?.includes(id) ? undefined : federation(id)),
    newPlayerId: async () => `player-NEW${++ids}`,
    addPlayerIfNew: async (player) => {
      if (player.refs.some((ref) => options.existing?.includes(ref._id))) return LocalDBPlayer.withoutRef('player-OLD');
      added.push(player);
      return player;
    },
  };
  return { records, added, log, review: new UnknownPlayersReview(lookup, log) };
}

describe('opening the review', () => {
  it.each([
    {
      case: 'records sorted by date, newest first',
      stored: [record('a', '2026-01-02', [named('n1', 'Ann')]), record('b', '2026-03-01', [named('n2', 'Bo')]), record('c', '', [named('n3', 'Cy')])],
      shown: { b: ['n2'], a: ['n1'], c: ['n3'] },
      left: { a: ['n1'], b: ['n2'], c: ['n3'] },
      expanded: [],
    },
    {
      case: 'linked and local players dropped and removed from storage',
      stored: [record('a', '2026-01-01', [fromRecord('1'), fromRecord('2'), fromRecord('3', 'local')])],
      linked: ['2'],
      shown: { a: ['1'] },
      left: { a: ['1'] },
      expanded: ['a'],
    },
    {
      case: 'a failed lookup drops the player from the list only',
      stored: [record('a', '2026-01-01', [fromRecord('1'), named('n1', 'Ann')])],
      missing: ['1'],
      shown: { a: ['n1'] },
      left: { a: ['1', 'n1'] },
      expanded: ['a'],
    },
    {
      case: 'every player known: nothing shown, storage emptied',
      stored: [record('a', '2026-01-01', [fromRecord('2')]), record('b', '2026-01-02', [fromRecord('3', 'local')])],
      linked: ['2'],
      shown: {},
      left: {},
      expanded: [],
    },
  ])('$case', async ({ stored, linked, missing, shown, left, expanded }) => {
    const databases = fakeDatabases(stored, { linked, missing });
    const list = await databases.review.open();
    expect(Object.fromEntries(list.records.map((each) => [each._id, each.players.map((player) => player._id)]))).toEqual(shown);
    expect(list.records.map((each) => each._id)).toEqual(Object.keys(shown));
    expect(Object.fromEntries(databases.records.map((each) => [each._id, each.players.map((player) => player._id)]))).toEqual(left);
    expect(list.expanded).toEqual(expanded);
  });

  it('keeps the federation record with a record player and logs a failed lookup', async () => {
    const databases = fakeDatabases([record('a', '2026-01-01', [fromRecord('1'), fromRecord('9')])], { missing: ['9'] });
    const list = await databases.review.open();
    expect(list.records[0].players[0]).toMatchObject({ _id: '1', record: federation('1') });
    expect(databases.log.error).toHaveBeenCalledWith('Error getting external player', expect.anything());
  });
});

describe('saving a draft', () => {
  const twoTournaments = [record('a', '2026-01-01', [fromRecord('1'), named('n1', 'Ann Lee')]), record('b', '2026-01-02', [fromRecord('1')])];

  it.each([
    { case: 'a new player', existing: [], added: ['1'] },
    { case: 'a player whose record a local player already holds', existing: ['1'], added: [] },
  ])('$case is removed from every record that holds it', async ({ existing, added }) => {
    const databases = fakeDatabases(twoTournaments, { existing });
    const list = await databases.review.open();
    const records = await databases.review.add(list.records, list.records[1].players[0]);
    expect(databases.added.map((player) => player.refs[0]?._id)).toEqual(added);
    expect(records.map((each) => [each._id, each.players.map((player) => player._id)])).toEqual([['a', ['n1']]]);
    expect(databases.records.map((each) => [each._id, each.players.map((player) => player._id)])).toEqual([['a', ['n1']]]);
  });

  it('adds all players of a record and leaves nothing of it', async () => {
    const databases = fakeDatabases(twoTournaments);
    const list = await databases.review.open();
    const records = await databases.review.addAll(list.records, 'a');
    expect(databases.added.map((player) => [player._id, player.firstName, player.lastName])).toEqual([
      ['player-NEW1', 'Lena', 'Berg1'],
      ['player-NEW2', 'Ann', 'Lee'],
    ]);
    expect(records).toEqual([]);
    expect(databases.records).toEqual([]);
  });

  it.each([
    { name: 'Ann Mary Smith', firstName: 'Ann Mary', lastName: 'Smith' },
    { name: 'Lena Berg', firstName: 'Lena', lastName: 'Berg' },
  ])('a name-only "$name" is drafted split', async ({ name, firstName, lastName }) => {
    const { review } = fakeDatabases([]);
    const draft = await review.draft(named('n1', name));
    expect([draft.firstName, draft.lastName, draft.refs]).toEqual([firstName, lastName, []]);
  });

  it('drafts a record player from its federation record with one link', async () => {
    const { review } = fakeDatabases([]);
    const draft = await review.draft({ ...fromRecord('1'), record: federation('1') });
    expect(draft.refs).toEqual([{ source: ORVL, _id: '1' }]);
  });

  it('deleting the last player of a record takes the record away', async () => {
    const databases = fakeDatabases([record('a', '2026-01-01', [named('n1', 'Ann')]), record('b', '2026-01-02', [named('n2', 'Bo')])]);
    const list = await databases.review.open();
    const records = await databases.review.deletePlayer(list.records, 'a', 'n1');
    expect(records.map((each) => each._id)).toEqual(['b']);
    expect(databases.records.map((each) => each._id)).toEqual(['b']);
  });
});

describe('the place text', () => {
  const compiler = new TranslateMessageFormatCompiler({ throwOnError: true });
  const en = JSON.parse(readFileSync('../assets/i18n/player-db/en.json', 'utf8')) as Record<string, string>;
  const text = compiler.compile(en['PLAYER_DB-REVIEW_PLAYERS_PLACE'], 'en') as (params: object) => string;
  const { review } = fakeDatabases([]);
  const shown = (result: number) => review.info(record('a', '', []), { ...named('n', 'A'), lastStageResult: result }).place;

  it.each([
    [0, 'No Place'],
    [-1, 'No Place'],
    [1, '1st Place'],
    [2, '2nd Place'],
    [3, '3rd Place'],
    [4, '4th Place'],
    [11, '11th Place'],
    [12, '12th Place'],
    [13, '13th Place'],
    [21, '21st Place'],
    [22, '22nd Place'],
    [23, '23rd Place'],
    [101, '101st Place'],
  ])('%i reads "%s"', (result, expected) => {
    expect(text({ value: shown(result) })).toBe(expected);
  });
});

import { Dialog } from '@angular/cdk/dialog';
import { TestBed } from '@angular/core/testing';
import { of } from 'rxjs';

import { provideDataForTests, signInForTests, silenceConsole } from '../../data/testing/data-test-providers';
import { TournamentDbService } from '../../data/tournament-store/tournament-db.service';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { BRKX_REFUSED, EMPTY_DUMP, UNKNOWN_FORMAT } from './tournament-file-import';
import { TournamentFileImport } from './tournament-file-import.service';

const CUP = 'qor:ImportCup00001';

function row(number: number, tournamentId = CUP) {
  const internalId = `${tournamentId.slice(4, 8)}${String(number).padStart(17, '0')}`;
  return {
    _id: `${tournamentId}:${String(number).padStart(10, '0')}:${internalId}`,
    tournamentId,
    timestamp: 1_700_000_000_000 + number,
    changes: [],
    format: 2,
    number,
    basedOn: number > 0 ? `${tournamentId.slice(4, 8)}${String(number - 1).padStart(17, '0')}` : null,
    name: 'UPDATE_TOURNAMENT',
    internalId,
    _rev: `1-${'0'.repeat(63)}1`,
    sync: { timestamp: 1, deleted: 0, userId: 'u1', machineId: 'm' },
  };
}

// A small tournament document of the previous program generation.
const LEGACY = {
  _id: 'legacy1',
  name: 'Monday DYP',
  nameType: 'monster_dyp',
  mode: 'jobkickoff',
  options: { pointsWin: 1, maxLostGames: 2 },
  qualifying: [
    {
      _id: 'q1',
      participants: ['a', 'b', 'c', 'd'].map((id) => ({ _id: id, name: id.toUpperCase() })),
      rounds: [],
      standings: [],
    },
  ],
  eliminations: [],
};

const file = (name: string, content: unknown) =>
  new File([typeof content === 'string' ? content : JSON.stringify(content)], name);

let importer: TournamentFileImport;
let store: TournamentDbService;
let confirmations: boolean[];

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

beforeEach(() => {
  silenceConsole();
  confirmations = [];
  const dialog = { open: () => ({ closed: of(confirmations.shift()) }) };
  TestBed.configureTestingModule({ providers: [...provideDataForTests(), { provide: Dialog, useValue: dialog }] });
  signInForTests({ _id: 'u1' });
  importer = TestBed.inject(TournamentFileImport);
  store = TestBed.inject(TournamentDbService);
});

afterEach(() => {
  TestBed.resetTestingModule();
  vi.restoreAllMocks();
});

describe('TournamentFileImport', () => {
  it('imports a dump as its rows', async () => {
    expect(await importer.importFile(file('cup.json', { name: 'Cup', transactions: [row(0), row(1)] }))).toBe(true);
    expect((await store.getTransactions(CUP)).map((stored) => stored.number)).toEqual([0, 1]);
  });

  it('imports a previous-generation document as one finished tournament', async () => {
    expect(await importer.importFile(file('old.json', LEGACY))).toBe(true);
    const [stored, ...rest] = await store.getTransactions('legacy1');
    expect(rest).toEqual([]);
    expect(stored).toMatchObject({ number: 0, name: 'IMPORT_TOURNAMENT', tournamentId: 'legacy1' });
    expect(JSON.stringify(stored.changes)).toContain('"finished"');
  });

  it.each([
    ['an empty dump', 'cup.json', { name: 'Cup', transactions: [] }, EMPTY_DUMP],
    ['a hashed export', 'cup_export.json', { version: 21, name: 'Cup', disciplines: [] }, UNKNOWN_FORMAT],
    ['other JSON', 'list.json', [1, 2], UNKNOWN_FORMAT],
    ['text that is no JSON', 'cup.json', 'not json', 'JSON'],
    ['a .brkx file', 'cup.brkx', 'binary', BRKX_REFUSED],
    ['an .xml file', 'cup.xml', '<xml/>', 'Not implemented'],
    ['rows of two tournaments', 'cup.json', { name: 'Cup', transactions: [row(0), row(1, 'qor:OtherCup0001')] }, 'Invalid transaction 1'],
  ])('refuses %s, storing nothing', async (_, name, content, reason) => {
    await expect(importer.importFile(file(name, content))).rejects.toThrow(reason);
    expect(await store.getTournamentIdsFromTransactions()).toEqual([]);
  });

  it('asks before it replaces a stored tournament; declined, the stored rows stay', async () => {
    await importer.importFile(file('cup.json', { name: 'Cup', transactions: [row(0), row(1)] }));
    const replacement = { name: 'Cup', transactions: [row(0)] };

    confirmations.push(false);
    expect(await importer.importFile(file('cup.json', replacement))).toBe(false);
    expect((await store.getTransactions(CUP)).map((stored) => stored.number)).toEqual([0, 1]);

    confirmations.push(true);
    expect(await importer.importFile(file('cup.json', replacement))).toBe(true);
    expect((await store.getTransactions(CUP)).map((stored) => stored.number)).toEqual([0]);
  });
});

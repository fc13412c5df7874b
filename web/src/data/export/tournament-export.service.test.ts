import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideRouter } from '@angular/router';

import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import type { DBPlayer } from '../players/db-player';
import { PlayerDbLoaderService } from '../players/player-db-loader.service';
import type { PlayerItem } from '../players/player-item';
import { provideDataForTests, silenceConsole, useFakeClock } from '../testing/data-test-providers';
import { FINISHED_TOURNAMENT_ID, ORVL, playFinishedTournament } from '../testing/finished-tournament';
import { continuedLog } from '../testing/tournament-logs';
import { TournamentDbService } from '../tournament-store/tournament-db.service';
import { TournamentConflictError } from '../tournament/tournament-errors';
import { sportPlayerDetails } from './sport-player-details';
import { sportXMLFileNames } from './sport-xml-file-names';
import { DUMP_FALLBACK_NAME, TournamentExportService } from './tournament-export.service';

@Component({ template: '' })
class EmptyPage {}

const item = (id: string, source?: string): PlayerItem => ({
  _id: id,
  firstName: 'Pat',
  lastName: id,
  categories: [],
  type: 'player',
  ...(source ? { source } : {}),
});
const record = (id: string, fields: Partial<DBPlayer> = {}): DBPlayer => ({
  _id: id,
  firstName: 'Pat',
  lastName: id,
  categories: [],
  clubMemberships: [],
  type: 'player',
  source: ORVL,
  ...fields,
});

describe('sportXMLFileNames', () => {
  it('replaces what is no letter or digit and numbers repeats', () => {
    expect(sportXMLFileNames(['Open Singles', 'Damen/Herren Doppel', 'Open Singles', 'Open Singles', 'Ä'])).toEqual([
      'Open_Singles.xml',
      'Damen_Herren_Doppel.xml',
      'Open_Singles_2.xml',
      'Open_Singles_3.xml',
      '_.xml',
    ]);
  });
});

describe('sportPlayerDetails', () => {
  it('takes club and national id of the record, else the record id, else the player id', () => {
    const records = new Map([
      ['1001', record('1001', { nationalId: 'DE-17', clubMemberships: [{ club: 'TFC Nord' }, { club: 'Second' }] })],
      ['1002', record('1002')],
    ]);
    expect(sportPlayerDetails([item('1001', ORVL), item('1002', ORVL), item('typed')], (player) => records.get(player._id))).toEqual({
      1001: { verein: 'TFC Nord', spielerpass: 'DE-17' },
      1002: { verein: '', spielerpass: '1002' },
      typed: { verein: '', spielerpass: 'typed' },
    });
  });
});

describe('TournamentExportService', () => {
  let exports: TournamentExportService;
  let store: TournamentDbService;

  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

  beforeEach(async () => {
    silenceConsole();
    localStorage.setItem('qorsync_machine_id', 'machineAAAAAAAAAAAAAA');
    TestBed.configureTestingModule({
      providers: [
        ...provideDataForTests(),
        provideEnglishTranslations(),
        provideRouter([{ path: '**', component: EmptyPage }]),
        {
          provide: PlayerDbLoaderService,
          useValue: {
            load: async () => [item('1001', ORVL)],
            getExternalPlayer: () => record('1001', { nationalId: 'DE-17', clubMemberships: [{ club: 'TFC Nord' }] }),
          },
        },
      ],
    });
    exports = TestBed.inject(TournamentExportService);
    store = TestBed.inject(TournamentDbService);
    const played = await playFinishedTournament();
    await store.saveTournament(FINISHED_TOURNAMENT_ID, played.createTransaction());
    played.destroy();
  });

  afterEach(() => TestBed.resetTestingModule());

  it('dumps the live log without a meta row as "tournament-dump"', async () => {
    const dump = await exports.exportDatabaseDump(FINISHED_TOURNAMENT_ID);
    expect(dump.name).toBe(DUMP_FALLBACK_NAME);
    expect('meta' in dump).toBe(false);
    expect(dump.transactions.map((row) => row.number)).toEqual(dump.transactions.map((_, index) => index));
    expect(dump.transactions.every((row) => row._rev && row.sync.deleted === 0)).toBe(true);
  });

  it('writes one sport-XML file per group with the federation details', async () => {
    const files = await exports.exportTournamentAsSportXML(FINISHED_TOURNAMENT_ID);
    expect(files.map((file) => file.filename)).toEqual(['Qualification.xml', 'Finals.xml']);
    expect(files[0].data).toContain('TFC Nord');
    expect(files[0].data).toContain('DE-17');
  });

  it('refuses the hashed export of a forked log', async () => {
    expect(await exports.exportTournament(FINISHED_TOURNAMENT_ID)).toHaveProperty('_id', FINISHED_TOURNAMENT_ID);
    const log = await store.getTransactions(FINISHED_TOURNAMENT_ID);
    useFakeClock();
    // Two machines continue the same last transaction.
    const fork = [
      ...(await continuedLog(FINISHED_TOURNAMENT_ID, log, 1, 'Here')),
      ...(await continuedLog(FINISHED_TOURNAMENT_ID, log, 1, 'There')),
    ];
    vi.useRealTimers();
    await store.saveTournament(FINISHED_TOURNAMENT_ID, fork);
    await expect(exports.exportTournament(FINISHED_TOURNAMENT_ID)).rejects.toBeInstanceOf(TournamentConflictError);
  });
});

import { TestBed } from '@angular/core/testing';

import { loadEngine } from '../../engine/engine-module-loader';
import type { PersistenceService } from '../../engine/persistence-service';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { signInForTests, silenceConsole } from '../testing/data-test-providers';
import { FINISHED_TOURNAMENT_ID, ORVL, playFinishedTournament } from '../testing/finished-tournament';
import { MemoryDocumentServer } from '../testing/memory-document-databases';
import { provideUserDbForTests, userDbSettled } from '../testing/user-db-test-providers';
import { UserSettingsService } from '../user-db/user-settings.service';
import { collectUnknownPlayers } from './collect-unknown-players';
import { UnknownPlayersService } from './unknown-players.service';

let persistence: PersistenceService;

beforeAll(async () => {
  vi.spyOn(console, 'info').mockImplementation(() => undefined);
  await loadEngine();
  persistence = await playFinishedTournament();
  // Loading the module and playing a whole tournament, on a machine that may be busy with other test files.
}, 2 * ENGINE_LOAD_TIMEOUT_MS);

afterAll(() => {
  persistence.destroy();
  vi.restoreAllMocks();
});

describe('collectUnknownPlayers', () => {
  it('lists the typed names and the federation players with their place in the latest stage', () => {
    const record = collectUnknownPlayers(persistence.reader, `unknown-players-${FINISHED_TOURNAMENT_ID}`);
    const singles = { disciplineName: 'Singles', disciplineShortName: 'S' };
    expect(record).toEqual({
      _id: `unknown-players-${FINISHED_TOURNAMENT_ID}`,
      tournamentId: FINISHED_TOURNAMENT_ID,
      tournamentName: 'Finished Cup',
      tournamentDate: '2024-05-04T09:00:00.000Z',
      players: [
        { _id: '1001', firstName: 'Pat', lastName: 'Federation', source: ORVL, ...singles, lastStageName: 'Finals', lastStageResult: 1 },
        // Both lost a semi-final: their bracket place is 3, whatever their position in the table.
        { _id: 'ann', name: 'Ann van Wendel', ...singles, lastStageName: 'Finals', lastStageResult: 3 },
        { _id: 'bo', name: 'Bo Berg', ...singles, lastStageName: 'Finals', lastStageResult: 3 },
        { _id: 'cy', name: 'Cy', ...singles, lastStageName: '', lastStageResult: -1 },
      ],
    });
    const [finals] = persistence.reader.stagesByTournament(FINISHED_TOURNAMENT_ID).slice(-1);
    const ranks = ['ann', 'bo'].map((id) => persistence.reader.standingsEntryInStage(id, finals!._id)[0]?.rank);
    // The table ranks the two apart; the place they share is the bracket's.
    expect(new Set(ranks).size).toBe(2);
  });
});

describe('UnknownPlayersService', () => {
  beforeEach(async () => {
    silenceConsole();
    TestBed.configureTestingModule({ providers: provideUserDbForTests(new MemoryDocumentServer()) });
    signInForTests({ _id: 'u1', groups: [] });
    await userDbSettled();
  });

  afterEach(() => {
    TestBed.resetTestingModule();
    vi.restoreAllMocks();
  });

  it('keeps the unknown players of an ended tournament only while the own list takes over federation data', async () => {
    const unknown = TestBed.inject(UnknownPlayersService);
    const settings = TestBed.inject(UserSettingsService);
    await unknown.saveUnknownPlayersFromTournament(persistence.reader);
    await settings.saveLocalPlayerDBSettings({ useExternalDatabase: false });
    await vi.waitFor(() => expect(settings.localPlayerDBSettings()).toEqual({ useExternalDatabase: false }));
    await unknown.saveUnknownPlayersFromTournament(persistence.reader);
    expect(await unknown.getUnknownPlayers()).toEqual([]);

    await settings.saveLocalPlayerDBSettings({ useExternalDatabase: true });
    await vi.waitFor(() => expect(settings.localPlayerDBSettings()).toEqual({ useExternalDatabase: true }));
    await unknown.saveUnknownPlayersFromTournament(persistence.reader);
    const [record] = await unknown.getUnknownPlayers();
    expect(record).toMatchObject({
      _id: `unknown-players-${FINISHED_TOURNAMENT_ID}`,
      tournamentName: 'Finished Cup',
      sport: 'table_soccer',
      type: 'unknown-players',
    });
    // A typed name and a federation player of the knock-out final get their bracket place, one without a final -1.
    expect(record!.players.map((player) => [player._id, player.lastStageName, player.lastStageResult])).toEqual([
      ['1001', 'Finals', 1],
      ['ann', 'Finals', 3],
      ['bo', 'Finals', 3],
      ['cy', '', -1],
    ]);
    await unknown.deleteTournament(record!._id);
    expect(await unknown.getUnknownPlayers()).toEqual([]);
  });
});

import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';
import { BehaviorSubject, Observable, Subject } from 'rxjs';

import { Entry, TournamentId } from '../../engine';
import { loadEngine } from '../../engine/engine-module-loader';
import { PersistenceService } from '../../engine/persistence-service';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { TournamentDatabase } from '../../engine/tournament-database';
import { TournamentManager } from '../../engine/tournament-manager';
import { provideEnglishTranslations } from '../testing/english-translations';
import { EntryNameService } from './entry-name.service';
import { NamedEntry } from './named-entry';
import { TournamentProvider } from './tournament-provider';

const TOURNAMENT_ID = 'qor:NameCup000001';
const NBSP = '\u00a0';

const player = (id: string, firstName: string, lastName: string): Entry => ({ _id: id, type: 'player', firstName, lastName });
const team = (id: string, players: (string | null)[]): Entry => ({ _id: id, type: 'team', players });

const singles = [
  player('ann', 'Ann', 'Lee'),
  player('bob', 'Bo', 'van Dyk'),
  player('cat', 'Cat', 'Ode'),
  player('dan', 'Dan', 'Ek'),
  player('blank', '', '  '),
  { _id: 'named', type: 'player_name' as const, name: '   ' },
];
const teams = [team('ann_bob', ['ann', 'bob']), team('ann_open', ['ann', null])];

/** What a stream gives at once; its subscription ends after the answer, not inside it. */
function answerNow<T>(stream: Observable<T>): T {
  const answers: T[] = [];
  stream.subscribe((answer) => answers.push(answer)).unsubscribe();
  expect(answers).toHaveLength(1);
  return answers[0];
}

// Past the 100 ms batch window.
const settle = () => vi.advanceTimersByTimeAsync(150);

describe('EntryNameService on the engine', () => {
  let persistence: PersistenceService;
  let manager: TournamentManager;
  let currentTournamentId$: BehaviorSubject<TournamentId>;
  let tournamentDestroyed$: Subject<TournamentId>;
  let names: EntryNameService;

  // One tournament for the whole file; tests that change it use entries of their own.
  beforeAll(async () => {
    await loadEngine();
    vi.useFakeTimers();
    persistence = new PersistenceService(new TournamentDatabase(TOURNAMENT_ID));
    manager = new TournamentManager(TOURNAMENT_ID, persistence);
    await manager.createTournament('table_soccer');
    const options = { numRoundsPlanned: 3 };
    const config = { columns: [], direction: 'rtl' as const, hidePaused: false, hideRemoved: false };
    const single = await manager.addDisciplineWithStage('Singles', 'S', 'Main', 'single', 'swiss', options, config);
    const byp = await manager.addDisciplineWithStage('Doubles', 'D', 'Main', 'byp', 'swiss', options, config);
    await manager.prepareForCheckIn(2);
    await manager.addEntriesToDiscipline(singles, single._id);
    await manager.addEntriesToDiscipline(teams, byp._id);
    await settle();
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => {
    persistence.destroy();
    vi.useRealTimers();
  });

  beforeEach(() => {
    currentTournamentId$ = new BehaviorSubject(TOURNAMENT_ID);
    tournamentDestroyed$ = new Subject();
    const provider: TournamentProvider = {
      reader: persistence.reader,
      streams: persistence.streams,
      currentTournamentId$,
      tournamentDestroyed$,
    };
    TestBed.configureTestingModule({
      providers: [provideEnglishTranslations(), EntryNameService, { provide: TournamentProvider, useValue: provider }],
    });
    names = TestBed.inject(EntryNameService);
  });

  const namesOf = (entries: NamedEntry[]) => entries.map((entry) => entry.names);

  it('names players, blank names and teams, live and read at once alike', async () => {
    const ids = ['ann', 'blank', 'named', 'ann_bob', 'ann_open', 'nobody'];
    const expected = [
      ['Ann Lee'],
      ['(No name)'],
      ['(No name)'],
      ['Ann Lee', 'Bo van Dyk'],
      ['Ann Lee', ''],
      ['(No name)'],
    ];
    expect(namesOf(answerNow(names.getEntriesFromIds(ids)))).toEqual(expected);
    expect(namesOf(names.getEntriesInstant(ids))).toEqual(expected);

    const [pair, open, missing] = names.getEntriesInstant(['ann_bob', 'ann_open', 'nobody']);
    expect(pair.players?.map((member) => member?._id)).toEqual(['ann', 'bob']);
    expect(open.players?.map((member) => member?._id ?? null)).toEqual(['ann', null]);
    expect(missing).toEqual({ data: null, names: ['(No name)'] });
  });

  it('joins all names with " / ", blanks inside a name kept together', async () => {
    expect(answerNow(names.getStringFromIds(['ann', 'bob']))).toBe(`Ann${NBSP}Lee / Bo${NBSP}van${NBSP}Dyk`);
    expect(answerNow(names.getStringFromIds('ann_bob'))).toBe(`Ann${NBSP}Lee / Bo${NBSP}van${NBSP}Dyk`);
    expect(answerNow(names.getStringFromIds(['ann_open']))).toBe(`Ann${NBSP}Lee`);
    expect(names.getEntryNameString('ann_bob')).toBe('Ann Lee / Bo van Dyk');
    expect(names.getEntryNameString('ann_open')).toBe('Ann Lee');
    expect(names.getEntryNameString('nobody')).toBe('(No name)');
    expect(names.getStringFromEntryInstant(persistence.reader.entryById('ann_bob'))).toBe('Ann Lee / Bo van Dyk');
  });

  it('follows a change of language in the placeholder names', () => {
    expect(names.getEntryNameString('nobody')).toBe('(No name)');
    const translate = TestBed.inject(TranslateService);
    translate.setTranslation('de', { 'COMMON-NO_NAME': '(Kein Name)' });
    translate.use('de');
    expect(names.getEntryNameString('nobody')).toBe('(Kein Name)');
  });

  it.each([
    { ids: [] as string[] },
    { ids: ['', ''] },
    { ids: undefined },
  ])('gives nothing at once for the ids $ids', async ({ ids }) => {
    const seen: NamedEntry[][] = [];
    names.getEntriesFromIds(ids).subscribe((value) => seen.push(value));
    expect(seen).toEqual([[]]);
    expect(answerNow(names.getStringFromIds(ids))).toBe('');
    expect(names.getEntriesSignalsFromIds(ids).assignments()).toEqual([]);
  });

  it.each([
    { record: { firstName: 'Ann', lastName: '' }, name: 'Ann' },
    { record: { firstName: ' ', lastName: '' }, name: '(No name)' },
    { record: { name: 'Kickers' }, name: 'Kickers' },
    { record: { _id: '<qor-no-partner>', type: 'pre-registration-no-partner' }, name: 'N.N.' },
    { record: { type: 'team' }, name: '??' },
    { record: undefined, name: '' },
  ])('names the record $record "$name"', ({ record, name }) => {
    expect(names.getPlayerName(record)).toBe(name);
  });

  it('leaves empty places out of a team name', () => {
    expect(names.getTeamName([{ firstName: 'Ann', lastName: 'Lee' }, null, { name: 'Bo' }])).toBe('Ann Lee / Bo');
  });

  it('keeps one pair of live values per set of ids, following the entries and their assignments', async () => {
    const live = names.getEntriesSignalsFromIds(['dan', 'cat']);
    expect(names.getEntriesSignalsFromIds(['cat', 'dan'])).toBe(live);
    expect(namesOf(live.entries())).toEqual([['Dan Ek'], ['Cat Ode']]);
    expect(live.assignments().map((assignment) => assignment.entryId).sort()).toEqual(['cat', 'dan']);

    await manager.markParticipant('cat', 'red', true, false);
    await settle();
    expect(live.entries()[1].data?.color).toBe('red');

    currentTournamentId$.next('');
    expect(live.assignments()).toEqual([]);
  });

  it('forgets the live values when the tournament closes, and they follow no more', async () => {
    const live = names.getEntriesSignalsFromIds(['dan']);
    tournamentDestroyed$.next(TOURNAMENT_ID);
    expect(names.getEntriesSignalsFromIds(['dan'])).not.toBe(live);

    await manager.markParticipant('dan', 'blue', true, false);
    await settle();
    expect(live.entries()[0].data?.color).toBeUndefined();
  });

  it('gives followed entries their live values from the bulk streams, each set again only when its records change', async () => {
    names.followEntries(['bob', 'ann_bob']);
    const [bob, pair] = [names.getEntriesSignalsFromIds('bob'), names.getEntriesSignalsFromIds(['ann_bob'])];
    expect(namesOf(bob.entries())).toEqual([['Bo van Dyk']]);
    expect(namesOf(pair.entries())).toEqual([['Ann Lee', 'Bo van Dyk']]);
    expect(bob.assignments().map((assignment) => assignment.entryId).sort()).toEqual(['ann_bob', 'bob']);
    const pairBefore = pair.entries();

    await manager.markParticipant('bob', 'green', true, false);
    await settle();
    expect(bob.entries()[0].data?.color).toBe('green');
    expect(pair.entries()[0].players?.[1]?.color).toBe('green');

    await manager.markParticipant('ann_bob', 'blue', true, false);
    const bobBefore = bob.entries();
    await manager.markParticipant('cat', 'blue', true, false);
    await settle();
    expect(bob.entries()).toBe(bobBefore);
    expect(pair.entries()).not.toBe(pairBefore);

    currentTournamentId$.next('');
    expect(bob.assignments()).toEqual([]);
  });

  it('keeps a stream going when its entry goes', async () => {
    const seen: NamedEntry[][] = [];
    const subscription = names.getEntriesFromIds(['ann', 'cat']).subscribe((value) => seen.push(value));
    await manager.removeEntryFromTournament('cat');
    await settle();
    expect(seen.at(-1)).toEqual([expect.objectContaining({ names: ['Ann Lee'] }), { data: null, names: ['(No name)'] }]);
    expect(subscription.closed).toBe(false);
    subscription.unsubscribe();
  });
});

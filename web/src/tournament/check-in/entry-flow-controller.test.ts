import { PlayerEntryMapper } from '../../data/players/player-entry-mapper';
import type { PlayerItem } from '../../data/players/player-item';
import { type EntryType, NO_PARTNER_ID, type StageOptions } from '../../engine';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { SearchController } from '../../search/search-controller';
import type { SearchItem } from '../../search/search-item';
import { SearchItems } from '../../search/search-items';
import { type BareTournament, bareTournament } from '../../ui-kit/testing/bare-tournament';
import { CheckInEntryStrategy } from './check-in-entry-strategy';
import { buildSlots } from './discipline-assignment-draft';
import { ALREADY_REGISTERED, EntryFlowController, LATE_CHECK_IN_NOT_POSSIBLE } from './entry-flow-controller';
import type { EntryFlowStrategy } from './entry-flow-strategy';
import { PreRegistrationEntryStrategy } from './pre-registration-entry-strategy';

const COLUMNS = { columns: [], direction: 'rtl' as const, hidePaused: false, hideRemoved: false };
const BUCKETS = (ids: string[]) =>
  ids.map((categoryId) => ({
    categoryId,
    buckets: [
      { bucketId: `${categoryId}-a`, name: 'A', code: 'A', color: 'red' },
      { bucketId: `${categoryId}-b`, name: 'B', code: 'B', color: 'blue' },
    ],
  }));

interface DisciplineSpec {
  shortName: string;
  entryType: EntryType;
  options?: StageOptions;
  mode?: string;
}

/** A tournament in check-in with the disciplines, and a flow over it in the given view. */
class Bench {
  readonly model = new SearchController();
  readonly errors: string[] = [];
  readonly checkedInHook: string[][] = [];
  flow!: EntryFlowController;
  disciplineIds: Record<string, string> = {};
  private counter = 0;

  constructor(readonly tournament: BareTournament) {}

  static async of(disciplines: DisciplineSpec[], options: Record<string, unknown> = {}): Promise<Bench> {
    const bench = new Bench(await bareTournament(`qor:EntryFlow${Math.random().toString(36).slice(2, 10)}`));
    for (const { shortName, entryType, options: stageOptions = {}, mode = 'swiss' } of disciplines) {
      const discipline = await bench.tournament.manager.addDisciplineWithStage(shortName, shortName, 'Main', entryType, mode, stageOptions, COLUMNS);
      bench.disciplineIds[shortName] = discipline._id;
    }
    if (Object.keys(options).length > 0) await bench.tournament.manager.updateTournamentSettings(options);
    return bench;
  }

  get reader() {
    return this.tournament.provider.reader;
  }

  open(mode: 'check-in' | 'pre-registration'): EntryFlowController {
    this.flow?.destroy();
    const { reader, streams } = this.tournament.provider;
    const tournament = { reader, streams, manager: this.tournament.manager, tournamentId: reader.tournamentId() };
    const strategy: EntryFlowStrategy =
      mode === 'check-in'
        ? new CheckInEntryStrategy(tournament, (players) => this.checkedInHook.push(players.map((player) => player._id)))
        : new PreRegistrationEntryStrategy(tournament);
    this.flow = new EntryFlowController(this.model, strategy, {
      tournament,
      translate: (key, params) => (params && Object.keys(params).length > 0 ? `${key} ${JSON.stringify(params)}` : key),
      teamName: (players) => players.map((player) => `${player.firstName} ${player.lastName}`.trim()).join(' / '),
      entryName: (entry) => entry.name ?? `${entry.firstName ?? ''} ${entry.lastName ?? ''}`.trim(),
      errorToast: (text) => this.errors.push(text),
    });
    return this.flow;
  }

  /** A new player as a database record would give it. */
  player(name = `P${++this.counter}`): PlayerItem {
    return { _id: `id-${name}`, firstName: name, lastName: 'X', categories: [], type: 'player' };
  }

  pick(player: PlayerItem): Promise<void> {
    return this.flow.selectOption('', SearchItems.dbPlayer(player));
  }

  async typed(text: string): Promise<void> {
    this.model.setQuery(text);
    await this.flow.selectOption(text, this.item((item) => item.id === 'no-database'));
  }

  item(where: (item: SearchItem) => boolean): SearchItem {
    const row = this.model.rows().find((candidate) => candidate.kind === 'item' && where(candidate.item));
    if (!row || row.kind !== 'item') throw new Error(`No such option among ${this.sourceIds().join(', ')}`);
    return row.item;
  }

  choose(where: (item: SearchItem) => boolean): Promise<void> {
    return this.flow.selectOption(this.model.query(), this.item(where));
  }

  discipline(shortName: string): Promise<void> {
    return this.choose((item) => item.renderer === 'discipline' && item.data.shortName === shortName);
  }

  command(id: string): Promise<void> {
    return this.choose((item) => item.renderer === 'command' && item.id === id);
  }

  sourceIds(): string[] {
    return this.model.sources().map((source) => source.id);
  }

  checkedIn(shortName: string): string[] {
    return this.reader.entriesOfFirstStage(this.disciplineIds[shortName]);
  }

  /** Four players in, and the discipline's stage started. */
  async startWithFour(shortName: string): Promise<void> {
    const id = this.disciplineIds[shortName];
    await this.tournament.manager.addEntriesToDiscipline([this.player(), this.player(), this.player(), this.player()].map((p) => PlayerEntryMapper.toEntry(p)), id);
    await this.tournament.manager.startStages([this.reader.stagesByDiscipline(id)[0]._id]);
  }

  destroy(): void {
    this.flow?.destroy();
    this.tournament.destroy();
  }
}

describe('EntryFlowController', () => {
  const benches: Bench[] = [];
  const bench = async (disciplines: DisciplineSpec[], options: Record<string, unknown> = {}) => {
    const made = await Bench.of(disciplines, options);
    benches.push(made);
    return made;
  };

  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);
  afterEach(() => benches.splice(0).forEach((made) => made.destroy()));

  describe('one discipline of single entries', () => {
    it('checks a typed name in at once, split at the comma, and refuses it again in another case', async () => {
      const b = await bench([{ shortName: 'S', entryType: 'single' }]);
      b.open('check-in');
      await b.typed('Müller, Hans');
      const [id] = b.checkedIn('S');
      expect(b.reader.entryById(id)).toMatchObject({ type: 'player_name', name: 'Hans Müller' });
      expect(b.model.query()).toBe('');
      expect(b.flow.state()).toBe('player-search');

      await b.typed('hans müller');
      expect(b.model.error()?.messageKey).toBe(ALREADY_REGISTERED);
      expect(b.errors).toEqual([ALREADY_REGISTERED]);
      expect(b.checkedIn('S')).toEqual([id]);
      expect(b.flow.selectedPlayers()).toEqual([]);
    });

    it('offers a picked player who is in already the removal, and removes', async () => {
      const b = await bench([{ shortName: 'S', entryType: 'single' }]);
      b.open('check-in');
      const ann = b.player('Ann');
      await b.pick(ann);
      expect(b.checkedIn('S')).toEqual([ann._id]);
      await b.pick(ann);
      expect(b.flow.state()).toBe('player-options');
      expect(b.item((item) => item.id === 'remove').renderer).toBe('command');
      await b.command('remove');
      expect(b.checkedIn('S')).toEqual([]);
      expect(b.flow.state()).toBe('player-search');
    });

    it('refuses a discipline that has started in a mode without late check-in, and writes nothing', async () => {
      const b = await bench([{ shortName: 'S', entryType: 'single', mode: 'elimination' }]);
      await b.startWithFour('S');
      const before = b.checkedIn('S');
      b.open('check-in');
      await b.pick(b.player());
      expect(b.model.error()?.messageKey).toBe(LATE_CHECK_IN_NOT_POSSIBLE);
      expect(b.checkedIn('S')).toEqual(before);
    });

    it('runs the after-check-in hook after an addition only', async () => {
      const b = await bench([{ shortName: 'S', entryType: 'single' }]);
      b.open('check-in');
      const ann = b.player('Ann');
      await b.pick(ann);
      await b.pick(ann);
      await b.command('remove');
      expect(b.checkedInHook).toEqual([[ann._id]]);
    });
  });

  describe('one fixed-team discipline with single-discipline check-in', () => {
    it('goes to the partner search after one player and saves the team on the second', async () => {
      const b = await bench([{ shortName: 'D', entryType: 'byp' }]);
      const flow = b.open('check-in');
      expect(flow.config()).toMatchObject({ sdcPossible: true, sdc: true, globalEntryType: 'byp', playersPerTeam: 2 });
      expect(b.model.headerEnabled()).toBe(false);
      const [first, second] = [b.player(), b.player()];
      await b.pick(first);
      expect(flow.state()).toBe('partner-search');
      await b.pick(second);
      expect(flow.state()).toBe('player-search');
      expect(flow.selectedPlayers()).toEqual([]);
      const [team] = b.checkedIn('D');
      expect(b.reader.entryById(team).players).toEqual([first._id, second._id]);
    });

    it('asks for the buckets first when the stage has bucket categories', async () => {
      const b = await bench([{ shortName: 'D', entryType: 'byp', options: { bucketCategories: BUCKETS(['level']) } }]);
      const flow = b.open('check-in');
      await b.pick(b.player());
      await b.pick(b.player());
      expect(flow.state()).toBe('select-bucket');
      expect(b.sourceIds()).toEqual(['buckets:level']);
      expect(b.checkedIn('D')).toEqual([]);
      await b.choose((item) => item.id === 'bucket:level:level-b');
      const [team] = b.checkedIn('D');
      expect(b.reader.directAssignmentsByEntryId(b.reader.tournamentId(), team)[0].entryMeta?.bucketAssignments).toEqual([
        { categoryId: 'level', bucketId: 'level-b' },
      ]);
    });
  });

  describe('one fixed-team discipline without single-discipline check-in', () => {
    it('drops a partner who is in the discipline already and keeps the first player', async () => {
      const b = await bench([{ shortName: 'D', entryType: 'byp' }], { disableSingleDisciplineCheckInMode: true });
      const flow = b.open('check-in');
      expect(flow.config().sdc).toBe(false);
      const [a, c, d] = [b.player(), b.player(), b.player()];
      await b.pick(a);
      await b.pick(c);
      expect(b.checkedIn('D')).toHaveLength(1);
      await b.pick(d);
      expect(flow.state()).toBe('partner-search');
      await b.pick(a);
      expect(b.model.error()?.messageKey).toBe(ALREADY_REGISTERED);
      expect(flow.selectedPlayers().map((player) => player._id)).toEqual([d._id]);
      expect(flow.state()).toBe('partner-search');
    });

    it.each([
      [2, 'CHECK_IN-SEARCH_FIELD_PLACEHOLDER-partner-search'],
      [4, 'CHECK_IN-SEARCH_FIELD_PLACEHOLDER-partner-search-NTH {"current":2,"total":4}'],
    ])('with a team size of %i the partner placeholder is %s', async (size, placeholder) => {
      const b = await bench([{ shortName: 'D', entryType: 'byp', options: { numPlayersPerTeam: size } }], { disableSingleDisciplineCheckInMode: true });
      b.open('check-in');
      await b.pick(b.player());
      expect(b.model.placeholder()).toBe(placeholder);
      expect(b.model.icon()).toBe('arrow_back');
    });

    it('goes back from the third bucket category to the second with its choice, and starts over on an empty history', async () => {
      const b = await bench([{ shortName: 'S', entryType: 'single', options: { bucketCategories: BUCKETS(['a', 'b', 'c']) } }]);
      const flow = b.open('check-in');
      await b.pick(b.player());
      expect(b.sourceIds()).toEqual(['buckets:a']);
      await b.choose((item) => item.id === 'bucket:a:a-a');
      await b.choose((item) => item.id === 'bucket:b:b-b');
      expect(b.sourceIds()).toEqual(['buckets:c']);
      flow.goBack();
      expect(b.sourceIds()).toEqual(['buckets:b']);
      expect(flow.selectedPlayers()).toHaveLength(1);
      await b.choose((item) => item.id === 'bucket:b:not-set');
      await b.choose((item) => item.id === 'bucket:c:c-a');
      const [entry] = b.checkedIn('S');
      expect(b.reader.directAssignmentsByEntryId(b.reader.tournamentId(), entry)[0].entryMeta?.bucketAssignments).toEqual([
        { categoryId: 'a', bucketId: 'a-a' },
        { categoryId: 'b', bucketId: '' },
        { categoryId: 'c', bucketId: 'c-a' },
      ]);
      flow.goBack();
      expect(flow.state()).toBe('player-search');
      expect(b.model.icon()).toBe('search');
    });
  });

  describe('pre-registration', () => {
    it('fills two placeholders for a missing partner of a team of three, and the check-in skips it', async () => {
      const b = await bench([{ shortName: 'T', entryType: 'byp', options: { numPlayersPerTeam: 3 } }], { disableSingleDisciplineCheckInMode: true });
      const flow = b.open('pre-registration');
      const solo = b.player();
      await b.pick(solo);
      expect(flow.state()).toBe('partner-search');
      await b.choose((item) => item.renderer === 'pre-registration-no-partner');
      const [registration] = b.reader.preRegistrationsByDiscipline(b.disciplineIds['T']);
      expect(registration.playerIds).toEqual([solo._id, NO_PARTNER_ID, NO_PARTNER_ID]);
      expect(flow.state()).toBe('player-search');

      const tournament = { ...b.tournament.provider, manager: b.tournament.manager, tournamentId: b.reader.tournamentId() };
      const checkIn = new CheckInEntryStrategy(tournament);
      const slots = buildSlots(b.reader, b.reader.disciplinesByTournament(tournament.tournamentId), checkIn, [PlayerEntryMapper.fromEntry(b.reader.entryById(solo._id))!]);
      expect(slots.open[0]).toMatchObject({ assignmentId: registration._id, incomplete: true });
      const raised: string[] = [];
      await checkIn.persistAssignments({
        ...slots,
        selectedPlayers: [slots.open[0].players[0]],
        playersPerTeam: 3,
        playerDbActive: false,
        requiredPlayersForTeam: () => 3,
        onNameEntrySaved: () => undefined,
        raiseError: (key) => raised.push(key),
      });
      expect(b.checkedIn('T')).toEqual([]);
      expect(raised).toEqual([]);
    });
  });

  describe('two disciplines', () => {
    const twoSingles = (options: Record<string, unknown> = {}) =>
      bench(
        [
          { shortName: 'S', entryType: 'single' },
          { shortName: 'M', entryType: 'single' },
        ],
        options,
      );

    it('chooses the disciplines, then saves the assignments', async () => {
      const b = await twoSingles({ disableSingleDisciplineCheckInMode: true });
      const flow = b.open('check-in');
      const ann = b.player('Ann');
      await b.pick(ann);
      expect(flow.state()).toBe('select-discipline');
      expect(b.sourceIds()).toEqual(['open-disciplines', 'checked-in-disciplines', 'discipline-commands']);
      await b.discipline('S');
      expect(flow.state()).toBe('select-discipline');
      const s = b.item((item) => item.renderer === 'discipline' && item.data.shortName === 'S');
      expect(s.renderer === 'discipline' && s.data.selected).toBe(true);
      expect(b.checkedIn('S')).toEqual([]);
      await b.command('save-assignments');
      expect(b.checkedIn('S')).toEqual([ann._id]);
      expect(b.checkedIn('M')).toEqual([]);
      expect(flow.state()).toBe('player-search');

      // Back at the player, the checked-in discipline is listed as such.
      await b.pick(ann);
      const listed = b.model.rows().flatMap((row) => (row.kind === 'item' && row.item.renderer === 'discipline' ? [`${row.sourceId} ${row.item.data.shortName}`] : []));
      expect(listed).toEqual(['open-disciplines M', 'checked-in-disciplines S']);
    });

    it('completes a pre-registration at check-in', async () => {
      const b = await twoSingles({ disableSingleDisciplineCheckInMode: true });
      b.open('pre-registration');
      const bo = b.player('Bo');
      await b.pick(bo);
      await b.discipline('M');
      await b.command('save-assignments');
      expect(b.reader.preRegistrationEntryIdsByDiscipline(b.disciplineIds['M'])).toEqual([bo._id]);

      const flow = b.open('check-in');
      const registered = (item: SearchItem) => item.renderer === 'pre-registration-entry' && item.id === bo._id;
      await vi.waitFor(() => b.item(registered));
      await b.choose(registered);
      expect(flow.state()).toBe('select-discipline');
      await b.command('save-assignments');
      expect(b.checkedIn('M')).toEqual([bo._id]);
      expect(b.reader.entryIdsWithCompletedPreRegistrations(b.reader.tournamentId())).toContain(bo._id);
    });

    it('moves an entry to the other discipline in single-discipline check-in, keeping its mark and pause', async () => {
      const b = await twoSingles();
      const flow = b.open('check-in');
      expect(flow.config().sdc).toBe(true);
      const cy = b.player('Cy');
      await b.pick(cy);
      expect(b.sourceIds()).toEqual(['sdc-disciplines', 'discipline-commands']);
      await b.discipline('S');
      expect(b.checkedIn('S')).toEqual([cy._id]);
      await b.tournament.manager.markParticipant(cy._id, 'red', false, false);
      await b.tournament.manager.pauseEntry(cy._id);

      await b.pick(cy);
      expect(flow.state()).toBe('select-discipline');
      await b.discipline('M');
      expect(b.checkedIn('S')).toEqual([]);
      expect(b.checkedIn('M')).toEqual([cy._id]);
      expect(b.reader.entryById(cy._id)).toMatchObject({ color: 'red', paused: true });
    });

    it('keeps the entry where it was when the other discipline refuses it', async () => {
      const b = await bench([
        { shortName: 'S', entryType: 'single' },
        { shortName: 'M', entryType: 'single', mode: 'elimination' },
      ]);
      b.open('check-in');
      const di = b.player('Di');
      await b.pick(di);
      await b.discipline('S');
      await b.pick(di);
      // The other discipline starts while the choice is open.
      await b.startWithFour('M');
      await expect(b.discipline('M')).rejects.toThrow();
      expect(b.checkedIn('S')).toEqual([di._id]);
    });

    it('offers no discipline that has started in a mode without late check-in', async () => {
      const b = await bench([
        { shortName: 'S', entryType: 'single', mode: 'elimination' },
        { shortName: 'M', entryType: 'single' },
      ], { disableSingleDisciplineCheckInMode: true });
      await b.startWithFour('S');
      b.open('check-in');
      await b.pick(b.player());
      expect(b.model.rows().filter((row) => row.kind === 'item' && row.item.renderer === 'discipline').map((row) => row.kind === 'item' && row.item.searchText)).toEqual([
        expect.stringContaining('[M]'),
      ]);
    });
  });
});

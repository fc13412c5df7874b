import type { DisciplineId, Entry } from '../../engine';
import { loadEngine } from '../../engine/engine-module-loader';
import { entryKey } from '../../engine/helpers/entry-key';
import { NO_PARTNER_ID } from '../../engine/records/entries';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { PlayerEntryMapper } from '../../data/players/player-entry-mapper';
import type { PlayerItem } from '../../data/players/player-item';
import { typedNameId } from '../../data/players/typed-name-id';
import { BareTournament, bareTournament } from '../../ui-kit/testing/bare-tournament';
import { checkEditRows, editRowsOf, editSaveSteps, playersInDisciplines } from './edit-entry-rows';
import {
  addPaidBoxes,
  allPaid,
  entryFeePlayers,
  entryFeeRowsOfAll,
  entryFeeRowsOfPlayer,
  PaidBoxes,
  paymentsByPlayer,
  setAllPaid,
} from './entry-fee-rows';
import { deactivations, removeEntryRows } from './remove-entry-rows';
import { saveEntryEdit } from './save-entry-edit';

const player = (id: string, firstName: string, lastName = 'X'): Entry => ({ _id: id, type: 'player', firstName, lastName });
const team = (players: string[]): Entry => ({ _id: entryKey(players), type: 'team', players });
const item = (id: string, firstName: string, lastName = 'X'): PlayerItem => ({ _id: id, firstName, lastName, categories: [], type: 'player' });
const config = { columns: [], direction: 'rtl' as const, hidePaused: false, hideRemoved: false };

// The case tables make player items through the engine's id helper while the file is collected.
await loadEngine();

describe('the entry dialogs', () => {
  let tournament: BareTournament;
  let singles: DisciplineId;
  let doubles: DisciplineId;
  let open: DisciplineId;
  const reader = () => tournament.persistence.reader;
  const names = (entryId: string) => {
    const entry = reader().entryById(entryId);
    return entry.type === 'team' ? (entry.players ?? []).map((id) => reader().entryById(id as string).firstName) : [entry.firstName];
  };

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:EntryDialogs01');
    const { manager } = tournament;
    singles = (await manager.addDisciplineWithStage('Singles', 'S', 'Main', 'single', 'swiss', {}, config))._id;
    doubles = (await manager.addDisciplineWithStage('Doubles', 'D', 'Main', 'byp', 'swiss', {}, config))._id;
    open = (await manager.addDisciplineWithStage('Open', 'O', 'Main', 'byp', 'swiss', {}, config))._id;
    await manager.addEntriesToDiscipline(['ann', 'bob', 'cat', 'dan', 'eve'].map((id) => player(id, id)), singles);
    await manager.addEntriesToDiscipline([team(['ann', 'bob']), team(['cat', 'dan'])], doubles);
    await manager.addPreRegistration([player('fay', 'fay'), player('gus', 'gus'), team(['fay', 'gus'])], open);
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  describe('edit rows', () => {
    const context = (disciplineIds: DisciplineId[], initial: string[]) => ({
      disciplineIds,
      initialIds: new Set(initial),
      playersInDisciplines: playersInDisciplines(reader(), disciplineIds),
    });

    it('starts with a team members, a gone member as the deleted placeholder', () => {
      expect(editRowsOf(reader().entryById('ann_bob'), reader()).map((row) => row._id)).toEqual(['ann', 'bob']);
      const [gone] = editRowsOf({ _id: 't', type: 'team', players: ['nobody'] }, reader());
      expect(gone).toMatchObject({ firstName: '<deleted>', lastName: '<deleted>', type: 'player_name' });
    });

    it.each([
      ['no discipline', [], [item('ann', 'Ann'), item('bob', 'Bob')], ['CHECK_IN-ERROR-NO_DISCIPLINE_SELECTED', 'CHECK_IN-ERROR-NO_DISCIPLINE_SELECTED']],
      ['a blank name', ['D'], [item('ann', ' ', ''), item('bob', 'Bob')], ['CHECK_IN-ERROR-EMPTY_NAME', undefined]],
      ['the deleted placeholder', ['D'], [item('ann', 'Ann'), PlayerEntryMapper.fromNull()], [undefined, 'CHECK_IN-ERROR-EMPTY_NAME']],
      ['no partner is never blank', ['D'], [item('ann', 'Ann'), PlayerEntryMapper.fromNoPartner()], [undefined, undefined]],
      ['the same player twice', ['D'], [item('ann', 'Ann'), item('ann', 'Ann')], ['CHECK_IN-ERROR-SAME_PLAYER_AS_PARTNER', 'CHECK_IN-ERROR-SAME_PLAYER_AS_PARTNER']],
      ['a player of the discipline', ['D'], [item('ann', 'Ann'), item('cat', 'Cat')], [undefined, 'CHECK_IN-ERROR-PLAYER_ALREADY_IN_DISCIPLINE']],
      ['a new player', ['D'], [item('ann', 'Ann'), item('eve', 'Eve')], [undefined, undefined]],
    ])('%s', (_, disciplines, rows, errors) => {
      const ids = disciplines.map(() => doubles);
      expect(checkEditRows(rows, context(ids, ['ann', 'bob']))).toEqual(errors);
    });
  });

  describe('edit save', () => {
    it('replaces a single player', async () => {
      const typed = PlayerEntryMapper.fromString('Eva Neu');
      await saveEntryEdit(tournament.manager, reader(), {
        entryId: 'eve',
        disciplineIds: [singles],
        preRegistration: false,
        initial: [item('eve', 'eve')],
        rows: [typed],
      });
      expect(typed._id).toBe(typedNameId('Neu, Eva'));
      expect(reader().entryIdsByDiscipline(singles)).toContain(typed._id);
      expect(reader().entryIdsByDiscipline(singles)).not.toContain('eve');
    });

    it("replaces a team's second player, then the team; the first player stays", async () => {
      const input = {
        entryId: 'cat_dan',
        disciplineIds: [doubles],
        preRegistration: false,
        initial: [item('cat', 'cat'), item('dan', 'dan')],
        rows: [item('cat', 'cat'), item('hal', 'hal')],
      };
      expect(editSaveSteps(input, reader()).map((step) => step.kind === 'replace-entry' && [step.oldEntryId, step.newEntry._id])).toEqual([
        ['dan', 'hal'],
        ['cat_dan', 'cat_hal'],
      ]);
      await saveEntryEdit(tournament.manager, reader(), input);
      const teams = reader().entryIdsByDiscipline(doubles);
      expect(teams).toEqual(['ann_bob', 'cat_hal']);
      expect(names('cat_hal')).toEqual(['cat', 'hal']);
    });

    it('replaces a pre-registration with its team', async () => {
      const input = {
        entryId: 'fay_gus',
        disciplineIds: [open],
        preRegistration: true,
        initial: [item('fay', 'fay'), item('gus', 'gus')],
        rows: [item('fay', 'fay'), PlayerEntryMapper.fromNoPartner()],
      };
      await saveEntryEdit(tournament.manager, reader(), input);
      expect(reader().preRegistrationsByDiscipline(open).map((registration) => registration.playerIds)).toEqual([['fay', NO_PARTNER_ID]]);
    });

    it('writes nothing when one of the disciplines is gone', async () => {
      const before = reader().entryIdsByDiscipline(singles);
      const input = {
        entryId: 'ann',
        disciplineIds: [singles, 'gone'],
        preRegistration: false,
        initial: [item('ann', 'ann')],
        rows: [item('ivy', 'ivy')],
      };
      await expect(saveEntryEdit(tournament.manager, reader(), input)).rejects.toThrow('Discipline (gone) not found');
      expect(reader().entryIdsByDiscipline(singles)).toEqual(before);
    });
  });

  describe('entry-fee rows', () => {
    it('gives one player per discipline its check-in, the player first', () => {
      const [ann] = entryFeePlayers(reader(), ['ann']);
      const rows = entryFeeRowsOfPlayer(reader(), ann);
      expect(rows.map((row) => [row.discipline.shortName, row.state, row.playerIds])).toEqual([
        ['S', 'check-in', ['ann']],
        ['D', 'check-in', ['ann', 'bob']],
      ]);
      expect(() => entryFeeRowsOfPlayer(reader(), reader().entryById('ann_bob'))).toThrow('Entry is not a player');
    });

    it('gives all players of a team each registration once, and leaves out ids that are gone', () => {
      const players = entryFeePlayers(reader(), ['ann_bob', 'gone']);
      expect(players.map((entry) => entry._id)).toEqual(['ann', 'bob']);
      const rows = entryFeeRowsOfAll(reader(), players);
      expect(rows.map((row) => [row.discipline.shortName, row.playerIds])).toEqual([
        ['S', ['ann']],
        ['S', ['bob']],
        ['D', ['ann', 'bob']],
      ]);
    });

    it('ticks the header box when every box is, sets all, and saves per player', async () => {
      const players = entryFeePlayers(reader(), ['ann_bob']);
      const rows = entryFeeRowsOfAll(reader(), players);
      const boxes: PaidBoxes = new Map();
      addPaidBoxes(boxes, rows, reader());
      expect(allPaid(boxes, rows)).toBe(false);
      expect(allPaid(boxes, [])).toBe(false);
      setAllPaid(boxes, rows, true);
      expect(allPaid(boxes, rows)).toBe(true);
      for (const [playerId, payments] of paymentsByPlayer(boxes)) await tournament.manager.markDisciplinesAsPaid(playerId, payments);
      expect(reader().hasUnPaidDisciplines(reader().tournamentId(), 'ann')).toBe(false);
      expect(reader().entryFeePaymentByPlayerAndDiscipline('bob', doubles)?.paid).toBe(true);
    });
  });

  describe('remove rows', () => {
    it("offers the entry's and its members' assignments; a deactivated one is ticked and fixed", async () => {
      await tournament.manager.deactivateEntry('bob', [singles]);
      const rows = removeEntryRows(reader(), reader().entryById('ann_bob'));
      expect(rows.map((row) => [row.assignment.entryId, row.disabled])).toEqual([
        ['ann', false],
        ['bob', true],
        ['ann_bob', false],
      ]);
      const ticked = new Set(rows.map((row) => row.assignment._id));
      expect([...deactivations(rows, ticked)]).toEqual([
        ['ann', [singles]],
        ['ann_bob', [doubles]],
      ]);
    });

    it("offers only the latest stage's assignments of each discipline", async () => {
      const { manager } = tournament;
      const cup = (await manager.addDisciplineWithStage('Cup', 'C', 'Check-in', 'single', 'direct_playoffs', {}, config))._id;
      await manager.addEntriesToDiscipline([player('kim', 'kim'), player('lou', 'lou')], cup);
      const second = await manager.createStageFromSeeds(cup, 'Final', config, [
        { name: 'Final', tournamentMode: 'direct_playoffs', seed: [['kim', 'lou']] },
      ]);
      const rows = removeEntryRows(reader(), reader().entryById('kim')).filter((row) => row.assignment.disciplineId === cup);
      expect(rows.map((row) => row.assignment.stageId)).toEqual([second._id]);
    });
  });
});

import type { Entry } from '../../engine';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { BareTournament, bareTournament } from '../../ui-kit/testing/bare-tournament';
import { EntryMenuActions } from './entry-menu-actions';
import { entryMenuItems, EntryMenuState } from './entry-menu-items';

const base: EntryMenuState = {
  team: false,
  paused: false,
  marked: false,
  removed: false,
  checkInMode: false,
  matchState: undefined,
  reannouncements: 0,
  entryFeeEnabled: false,
  disciplineKnown: false,
};

describe('entryMenuItems', () => {
  it.each<[string, Partial<EntryMenuState>, string[]]>([
    ['a plain entry', {}, ['pause', 'mark', 'deactivate']],
    ['with entry fees and a discipline', { entryFeeEnabled: true, disciplineKnown: true }, ['view-payments', 'pause', 'mark', 'edit', 'deactivate']],
    ['in a running match', { matchState: 'running', reannouncements: 1 }, ['clear-reannouncement', 'reannounce', 'pause-and-set-back', 'mark', 'deactivate']],
    ['in a running match never re-announced', { matchState: 'running' }, ['reannounce', 'pause-and-set-back', 'mark', 'deactivate']],
    ['in a planned match', { matchState: 'planned' }, ['pause-and-set-back', 'mark', 'deactivate']],
    ['paused and marked', { paused: true, marked: true }, ['unpause', 'unmark', 'deactivate']],
    ['removed', { removed: true }, ['mark', 'reactivate']],
    ['on the check-in page', { checkInMode: true }, ['mark', 'deactivate']],
  ])('%s', (_, state, items) => {
    expect(entryMenuItems({ ...base, ...state }).map((item) => item.id)).toEqual(items);
  });

  it('names the edit item by the kind of entry', () => {
    const edit = (team: boolean) => entryMenuItems({ ...base, team, disciplineKnown: true }).find((item) => item.id === 'edit')?.label;
    expect([edit(false), edit(true)]).toEqual(['TOURNAMENT-ENTRY_MENU-EDIT_PLAYER', 'TOURNAMENT-ENTRY_MENU-EDIT_PLAYERS']);
  });
});

describe('EntryMenuActions', () => {
  let tournament: BareTournament;
  let actions: EntryMenuActions;
  const entry = (id: string) => tournament.persistence.reader.entryById(id);
  const mark = (record: Entry) => [record.color ?? null, record.colorPublic ?? false, record.colorGlow ?? false];

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:EntryMenuCup01');
    const config = { columns: [], direction: 'rtl' as const, hidePaused: false, hideRemoved: false };
    const singles = await tournament.manager.addDisciplineWithStage('Singles', 'S', 'Main', 'single', 'swiss', {}, config);
    await tournament.manager.addEntriesToDiscipline(
      [
        { _id: 'ann', type: 'player', firstName: 'Ann', lastName: 'Lee' },
        { _id: 'bob', type: 'player', firstName: 'Bob', lastName: 'Ek' },
      ],
      singles._id,
    );
    await tournament.manager.deactivateEntry('bob', [singles._id]);
    actions = new EntryMenuActions(tournament.manager);
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  it('marks, switches the flags with the colour it has, and unmarks', async () => {
    await actions.mark('ann', 'red', false, false);
    await actions.switchFlags(entry('ann'), true, true);
    expect(mark(entry('ann'))).toEqual(['red', true, true]);
    await actions.unmark('ann');
    expect(mark(entry('ann'))).toEqual([null, false, false]);
  });

  it('writes nothing when the glow of an entry without a colour is switched', async () => {
    tournament.persistence.createTransaction();
    const before = tournament.persistence.changeHandler.getTransactionLog().length;
    await actions.switchFlags(entry('ann'), false, true);
    tournament.persistence.createTransaction();
    expect(tournament.persistence.changeHandler.getTransactionLog().length).toBe(before);
    expect(mark(entry('ann'))).toEqual([null, false, false]);
  });

  it('pauses, unpauses and re-adds to the disciplines of the assignments', async () => {
    await actions.pause('ann');
    expect(entry('ann').paused).toBe(true);
    await actions.unpause('ann');
    expect(entry('ann').paused).toBe(false);
    const reader = tournament.persistence.reader;
    await actions.reactivate('bob', reader.assignmentsByEntryIds(reader.tournamentId(), ['bob']));
    expect(reader.assignmentsByEntryIds(reader.tournamentId(), ['bob']).map((assignment) => assignment.deactivated ?? false)).toEqual([false]);
  });

  it('logs a failure instead of throwing', async () => {
    await expect(actions.reannounce('ann', 'no-match')).resolves.toBeUndefined();
  });
});

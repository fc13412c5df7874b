import { Dialog } from '@angular/cdk/dialog';
import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import type { MatchConfiguration, SetScore } from '../../../engine';
import { loadEngine } from '../../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../engine/testing/engine-load-timeout';
import { provideDialogDefaults } from '../../../ui-kit/dialogs/provide-dialog-defaults';
import {
  BareTournament,
  bareTournament,
  namedPlayers,
  pastBatchWindow,
  providePresentationOf,
  StartedGroup,
  startGroup,
} from '../../../ui-kit/testing/bare-tournament';
import { provideEnglishTranslations } from '../../../ui-kit/testing/english-translations';
import { TournamentManagerAccess } from '../../tournament-manager-access';
import { openResultEntry } from './points-input-dialog.component';
import { autoFilledScore, pickedSet, SetConfiguration, withSet } from './set-input';
import { SetQuickEntryComponent } from './set-quick-entry.component';

const config = (numPoints: number, extra: Partial<SetConfiguration> = {}): MatchConfiguration =>
  ({ name: 'Match', numPoints, numSets: 1, draw: false, twoAhead: false, quickEntry: false, ...extra }) as MatchConfiguration;

describe('the auto-fill of the other side', () => {
  it.each([
    { what: 'to 7 without draw, 3', config: config(7), other: null, picked: 3, filled: 7 },
    { what: 'to 7 without draw, 7', config: config(7), other: null, picked: 7, filled: null },
    { what: 'to 7 without draw, 9', config: config(7), other: null, picked: 9, filled: null },
    { what: 'to 5 with draw, 4', config: config(5, { draw: true }), other: null, picked: 4, filled: 4 },
    { what: 'to 5 with draw, 2', config: config(5, { draw: true }), other: null, picked: 2, filled: 5 },
    { what: 'to 11 two ahead, 13', config: config(11, { twoAhead: true }), other: null, picked: 13, filled: 11 },
    { what: 'a side already filled', config: config(7), other: 5, picked: 3, filled: 5 },
    { what: 'quick entry, 0', config: config(7, { quickEntry: true }), other: null, picked: 0, filled: 1 },
  ])('$what gives $filled', ({ config, other, picked, filled }) => {
    expect(autoFilledScore(other, picked, config)).toBe(filled);
  });

  it('sets the picked side and fills the other one', () => {
    expect(pickedSet([null, null], 1, 3, config(7))).toEqual([7, 3]);
    expect(pickedSet([null, 5], 0, 7, config(7))).toEqual([7, 5]);
  });
});

describe('the set count of an encounter', () => {
  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);
  const bestOfThree = config(7, { numSets: 2 });

  it.each<{ what: string; sets: SetScore[]; index: number; set: SetScore; rows: number }>([
    { what: '7:3 then 3:7 adds a third set', sets: [[7, 3], [null, null]], index: 1, set: [3, 7], rows: 3 },
    { what: '7:3 then 7:5 keeps two sets', sets: [[7, 3], [null, null]], index: 1, set: [7, 5], rows: 2 },
    { what: 'a decided match drops the third set', sets: [[7, 3], [3, 7], [null, null]], index: 1, set: [7, 5], rows: 2 },
  ])('$what', ({ sets, index, set, rows }) => {
    const next = withSet(sets, index, set, bestOfThree);
    expect(next.length).toBe(rows);
    expect(next[index]).toEqual(set);
  });
});

@Component({
  imports: [SetQuickEntryComponent],
  template: `<app-set-quick-entry [set]="set()" [config]="config()" [entries]="['Ann', 'Bob']" (pointsChanged)="emitted.push($event)" />`,
})
class QuickEntryHost {
  readonly set = signal<SetScore>([null, null]);
  readonly config = signal(config(7, { quickEntry: true, draw: true }));
  readonly emitted: SetScore[] = [];
}

describe('app-set-quick-entry', () => {
  function setUp() {
    TestBed.configureTestingModule({ providers: [provideEnglishTranslations()] });
    const fixture = TestBed.createComponent(QuickEntryHost);
    fixture.detectChanges();
    const buttons = () => [...(fixture.nativeElement as HTMLElement).querySelectorAll<HTMLButtonElement>('.option')];
    return { fixture, host: fixture.componentInstance, buttons };
  }

  it('emits [1, 0], [0, 1] and [1, 1] for left, right and draw, and shows the set as chosen', () => {
    const { fixture, host, buttons } = setUp();
    expect(buttons().map((button) => button.textContent?.trim())).toEqual(['Ann', 'Draw', 'Bob']);
    buttons()[0].click();
    buttons()[2].click();
    buttons()[1].click();
    expect(host.emitted).toEqual([[1, 0], [0, 1], [1, 1]]);
    host.set.set([0, 1]);
    fixture.detectChanges();
    expect(buttons().map((button) => button.getAttribute('aria-pressed'))).toEqual(['false', 'false', 'true']);
  });

  it('without draw shows a disabled "vs" in the middle', () => {
    const { fixture, host, buttons } = setUp();
    host.config.set(config(7, { quickEntry: true }));
    fixture.detectChanges();
    expect([buttons()[1].textContent?.trim(), buttons()[1].disabled]).toEqual(['vs', true]);
  });
});

describe('app-points-input-dialog', () => {
  let tournament: BareTournament;
  let swiss: StartedGroup;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:ResultCup0001');
    swiss = await startGroup(tournament, 'Singles', 'swiss', namedPlayers('P', 4), { numRoundsPlanned: 3 });
  }, ENGINE_LOAD_TIMEOUT_MS);
  afterAll(() => tournament.destroy());
  afterEach(() => TestBed.inject(Dialog).closeAll());

  const matches = () => tournament.persistence.reader.matchesByGroup(swiss.groupId);

  async function openDialog(matchId: string) {
    TestBed.configureTestingModule({
      providers: [
        provideDialogDefaults(),
        provideEnglishTranslations(),
        ...providePresentationOf(tournament),
        { provide: TournamentManagerAccess, useValue: { manager: tournament.manager } },
      ],
    });
    const ref = openResultEntry(TestBed.inject(Dialog), matchId);
    let closed = false;
    ref.closed.subscribe(() => (closed = true));
    await pastBatchWindow();
    TestBed.tick();
    const pane = () => document.querySelector<HTMLElement>('app-points-input-dialog')!;
    const pick = async (side: 0 | 1, points: number) => {
      const picker = pane().querySelectorAll('qor-slimey-points-selector')[side];
      const cell = [...picker.querySelectorAll<HTMLButtonElement>('.cell')].find((each) => each.textContent?.trim() === String(points));
      cell!.click();
      TestBed.tick();
    };
    const text = (selector: string) => pane().querySelector(selector)?.textContent?.trim();
    return { pane, pick, text, isClosed: () => closed };
  }

  it('fails at once without a match id', () => {
    expect(() => openResultEntry(TestBed.inject(Dialog), '')).toThrow('No match id given');
  });

  it('fills 7 for a picked 3, shows the score and saves it in one operation', async () => {
    const match = matches()[0];
    const dialog = await openDialog(match._id);
    expect(dialog.text('.score')).toBe('- : -');
    await dialog.pick(1, 3);
    expect(dialog.text('app-set-points-input .score')).toBe('7 : 3');
    expect(dialog.text('.sides .score')).toBe('7 : 3');
    expect(dialog.pane().querySelector('qor-info-box')).toBeNull();
    dialog.pane().querySelector<HTMLElement>('.save button')!.click();
    await vi.waitFor(() => expect(dialog.isClosed()).toBe(true), { timeout: 10_000 });
    const saved = tournament.persistence.reader.matchById(match._id);
    expect([saved.encounters, saved.state]).toEqual([[[[7, 3]]], 'played']);
  });

  it('warns while 7 : 7 cannot end a match without draws, saves it and leaves the match open', async () => {
    const match = matches()[1];
    const dialog = await openDialog(match._id);
    await dialog.pick(0, 7);
    await dialog.pick(1, 7);
    expect(dialog.text('app-set-points-input .score')).toBe('7 : 7');
    expect(dialog.text('qor-info-box span')).toBe('The match stays open: this result is incomplete or not valid.');
    dialog.pane().querySelector<HTMLElement>('.save button')!.click();
    await vi.waitFor(() => expect(dialog.isClosed()).toBe(true), { timeout: 10_000 });
    await vi.waitFor(() => expect(document.querySelector('.qor-snackbar')?.textContent).toContain('The match stays open'));
    const saved = tournament.persistence.reader.matchById(match._id);
    expect(saved.encounters).toEqual([[[7, 7]]]);
    expect(saved.state).not.toBe('played');
  });
});

import { Dialog } from '@angular/cdk/dialog';
import { ApplicationRef } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import type { Entry, Match } from '../../engine';
import { loadEngine } from '../../engine/engine-module-loader';
import { entryKey } from '../../engine/helpers/entry-key';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { provideDialogDefaults } from '../../ui-kit/dialogs/provide-dialog-defaults';
import { BareTournament, bareTournament, pastBatchWindow, providePresentationOf } from '../../ui-kit/testing/bare-tournament';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { TournamentManagerAccess } from '../tournament-manager-access';
import { cmdKLabel } from './cmd-k-button.component';
import {
  entryMatchesInStage,
  entryStandingsInStage,
  keptTabIndex,
  normalisedLeft,
  placeText,
  standingsCells,
  tournamentEntryItems,
} from './entry-search-data';
import { TournamentSearchService } from './tournament-search.service';

const player = (id: string): Entry => ({ _id: id, type: 'player', firstName: id, lastName: 'X' });
const config = { columns: [], direction: 'rtl' as const, hidePaused: false, hideRemoved: false };

describe('the participant search data', () => {
  let tournament: BareTournament;
  let stageId: string;
  const reader = () => tournament.persistence.reader;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:SearchCup00001');
    const { manager } = tournament;
    const doubles = await manager.addDisciplineWithStage('Doubles', 'D', 'Main', 'byp', 'swiss', { numRoundsPlanned: 2 }, config);
    const teams = [['ann', 'bob'], ['cat', 'dan']];
    for (const members of teams) {
      await manager.addEntriesToDiscipline([...members.map(player), { _id: entryKey(members), type: 'team', players: members }], doubles._id);
    }
    stageId = reader().stagesByDiscipline(doubles._id)[0]._id;
    await manager.startStages([stageId], { skipGroupCreation: true });
    await pastBatchWindow();
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  it('finds every assigned entry once, teams by their names, without the database mark', () => {
    const items = tournamentEntryItems(reader(), (entry) => (entry.players ?? []).join(' / '));
    expect(items.map((item) => [item.id, item.searchText, item.showDbIcon])).toEqual([
      ['ann_bob', 'ann / bob', false],
      ['cat_dan', 'cat / dan', false],
    ]);
  });

  it("gives a player of a team the team's matches, its side on the left, and the team's standings row", () => {
    const ofPlayer = entryMatchesInStage(reader(), 'dan', stageId);
    const ofTeam = entryMatchesInStage(reader(), 'cat_dan', stageId);
    expect(ofPlayer.next.length).toBeGreaterThan(0);
    expect(ofPlayer).toEqual(ofTeam);
    expect(ofPlayer.next.every((match) => match.entries[0] === 'cat_dan')).toBe(true);
    expect(entryStandingsInStage(reader(), 'dan', stageId)?.entryId).toBe('cat_dan');
  });

  describe('TournamentSearchService', () => {
    beforeEach(() =>
      TestBed.configureTestingModule({
        providers: [
          provideDialogDefaults(),
          provideEnglishTranslations(),
          ...providePresentationOf(tournament),
          { provide: TournamentManagerAccess, useValue: { manager: tournament.manager } },
        ],
      }),
    );
    afterEach(() => TestBed.inject(Dialog).closeAll());
    const openDialogs = () => TestBed.inject(Dialog).openDialogs;

    it.each([
      [{ key: 'k', ctrlKey: true }, true],
      [{ key: 'K', ctrlKey: true }, true],
      [{ key: 'k', metaKey: true }, true],
      [{ key: 'k' }, false],
      [{ key: 'j', ctrlKey: true }, false],
    ])('%j opens the search: %s', (init, opens) => {
      const event = new KeyboardEvent('keydown', { ...init, cancelable: true });
      TestBed.inject(TournamentSearchService).onGlobalKeyDown(event);
      expect([openDialogs().length === 1, event.defaultPrevented]).toEqual([opens, opens]);
    });

    it('finds an entry by a player of it and shows its standings row', async () => {
      TestBed.inject(TournamentSearchService).openSearch();
      const app = TestBed.inject(ApplicationRef);
      const stable = async () => {
        app.tick();
        await app.whenStable();
      };
      await stable();
      const pane = document.querySelector('.qor-search-overlay') as HTMLElement;
      const input = pane.querySelector('app-search-field input') as HTMLInputElement;
      expect(pane.querySelector('app-search-list')).toBeNull();
      input.value = 'dan';
      input.dispatchEvent(new Event('input'));
      input.dispatchEvent(new Event('focus'));
      await stable();
      expect([...pane.querySelectorAll('[data-row-id]')].map((row) => row.getAttribute('data-row-id'))).toEqual([
        'i:tournament-entries:cat_dan',
      ]);
      input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', cancelable: true }));
      await stable();
      expect(pane.querySelector('.title')?.textContent).toBe('cat X / dan X');
      const cells = [...pane.querySelectorAll('.standings-row tbody td')].map((cell) => cell.textContent?.trim());
      expect(cells[0]).toMatch(/^(1|2)$/);
      expect(cells.length).toBe(11);
    });

    it('closes the open search on a second press and opens it anew on a third', () => {
      const search = TestBed.inject(TournamentSearchService);
      search.openSearch();
      const first = openDialogs()[0];
      expect(first.config.panelClass).toContain('qor-search-overlay');
      search.openSearch();
      expect(openDialogs()).toEqual([]);
      search.openSearch();
      expect(openDialogs().length).toBe(1);
      expect(openDialogs()[0]).not.toBe(first);
    });
  });

  it('has nothing for an entry without an assignment in the stage', () => {
    expect(entryMatchesInStage(reader(), 'nobody', stageId)).toEqual({ next: [], previous: [] });
    expect(entryStandingsInStage(reader(), 'nobody', stageId)).toBeUndefined();
  });

  it('shows the place and the columns of the stage', () => {
    const row = entryStandingsInStage(reader(), 'ann', stageId)!;
    const stage = reader().stageById(stageId);
    expect(standingsCells({ ...row, points: 3, bh1: 1.5, matches: 2 }, stage).slice(0, 2)).toEqual([
      { column: 'points', header: 'STANDINGS-TABLE_HEAD_points', text: '3' },
      { column: 'bh1', header: 'STANDINGS-TABLE_HEAD_bh1', text: '1.50' },
    ]);
    const monster = standingsCells({ ...row, correctedPointsPerMatch: 1.234 }, { ...stage, tournamentMode: 'monster_dyp' });
    expect(monster[0]).toEqual({ column: 'correctedPointsPerMatch', header: 'STANDINGS-TABLE_HEAD_correctedPointsPerMatch', text: '1.23' });
    expect([placeText({ ...row, rank: 0 }), placeText(undefined), placeText({ ...row, rank: 2 })]).toEqual(['-', '-', '2']);
  });
});

describe('normalisedLeft', () => {
  const match = { entries: ['a', ['b1', 'b2']], encounters: [[[3, 5], [1, 2]]], points: [1, 4], winner: 1 } as unknown as Match;

  it('turns a match whose entry is on the right, scores and winner with it', () => {
    expect(normalisedLeft(match, ['b2'])).toMatchObject({ entries: [['b1', 'b2'], 'a'], encounters: [[[5, 3], [2, 1]]], points: [4, 1], winner: 0 });
    expect(normalisedLeft(match, ['a'])).toBe(match);
  });
});

describe('the shortcut', () => {
  it.each([
    ['macOS', 'de', '⌘K'],
    ['Windows', 'de', 'Strg+k'],
    ['Linux', 'en', 'Ctrl+k'],
    ['Windows', undefined, 'Ctrl+k'],
  ])('on %s in %s reads %s', (os, language, label) => {
    expect(cmdKLabel(os, language)).toBe(label);
  });

  it.each([
    [5, 3, 2],
    [Number.MAX_SAFE_INTEGER, 2, 1],
    [1, 0, 0],
    [0, 4, 0],
  ])('tab %s of %s tabs stays at %s', (index, count, kept) => {
    expect(keptTabIndex(index, count)).toBe(kept);
  });
});

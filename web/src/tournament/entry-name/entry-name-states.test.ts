import { TestBed } from '@angular/core/testing';

import type { Entry } from '../../engine';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { BareTournament, bareTournament, pastBatchWindow } from '../../ui-kit/testing/bare-tournament';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { EntryNameComponent } from '../../ui-kit/tournament/entry-name-component';
import { EntryNamePlaceholderComponent } from '../../ui-kit/tournament/entry-name-placeholder.component';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { TournamentManagerAccess } from '../tournament-manager-access';
import { AppEntryNameComponent } from './entry-name.component';

const player = (id: string, firstName: string, lastName: string): Entry => ({ _id: id, type: 'player', firstName, lastName });
const team = (id: string, players: string[]): Entry => ({ _id: id, type: 'team', players });

describe('app-entry-name', () => {
  let tournament: BareTournament;
  let doubles: string;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:EntryNameCup01');
    const { manager } = tournament;
    const config = { columns: [], direction: 'rtl' as const, hidePaused: false, hideRemoved: false };
    const singles = await manager.addDisciplineWithStage('Singles', 'S', 'Main', 'single', 'swiss', {}, config);
    doubles = (await manager.addDisciplineWithStage('Doubles', 'D', 'Main', 'byp', 'swiss', {}, config))._id;
    const players = [player('ann', 'Ann', 'Lee'), player('bob', 'Bob', 'Ek'), player('cat', 'Cat', 'Ode'), player('dan', 'Dan', 'Ry')];
    await manager.addEntriesToDiscipline(players, singles._id);
    await manager.addEntriesToDiscipline([team('ann_bob', ['ann', 'bob']), team('cat_dan', ['cat', 'dan'])], doubles);
    for (const id of ['ann_bob', 'ann', 'bob']) await manager.pauseEntry(id);
    await manager.deactivateEntry('cat_dan', [doubles]);
    await manager.markDisciplinesAsPaid('ann', [{ disciplineId: doubles, paid: true }]);
    await manager.markParticipant('cat_dan', 'red', false, true);
    await manager.markParticipant('bob', 'blue', false, false);
    await pastBatchWindow();
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  beforeEach(() =>
    TestBed.configureTestingModule({
      providers: [
        provideEnglishTranslations(),
        EntryNameService,
        { provide: TournamentProvider, useValue: tournament.provider },
        { provide: TournamentManagerAccess, useValue: { manager: tournament.manager } },
        { provide: EntryNameComponent, useValue: AppEntryNameComponent },
      ],
    }),
  );

  async function shown(inputs: Record<string, unknown>) {
    const fixture = TestBed.createComponent(AppEntryNameComponent);
    for (const [name, value] of Object.entries(inputs)) fixture.componentRef.setInput(name, value);
    await fixture.whenStable();
    const element = fixture.nativeElement as HTMLElement;
    const textOf = (node: Element | null | undefined) => node?.textContent?.replace(/\s+/g, ' ').trim();
    const all = (selector: string) => [...element.querySelectorAll(selector)];
    return {
      stateIcons: all('.state-icon').map((icon) => icon.textContent?.trim()),
      memberPauses: all('.member-paused').length,
      names: all('.name').map((name) => ({ text: textOf(name), classes: [...name.classList].filter((c) => c !== 'name').sort() })),
      unpaidBefore: all('.member').filter((member) => member.querySelector('.unpaid')).map((member) => textOf(member.querySelector('.name'))),
    };
  }

  it('shows a paused team with paused members: one pause icon in front and one before each member', async () => {
    const view = await shown({ entryId: 'ann_bob', disciplineId: doubles });
    expect(view.stateIcons).toEqual(['pause_circle']);
    expect(view.memberPauses).toBe(2);
    expect(view.names).toEqual([
      { text: 'Ann Lee', classes: ['paused'] },
      { text: 'Bob Ek', classes: ['highlight-font-blue', 'paused'] },
    ]);
  });

  it('shows a removed team struck through with its mark, glowing, and the removal icon in front', async () => {
    const view = await shown({ entryId: 'cat_dan', disciplineId: doubles });
    expect(view.stateIcons).toEqual(['highlight_off']);
    expect(view.names.map((name) => name.classes)).toEqual([
      ['highlight-font-red', 'highlight-glow', 'removed'],
      ['highlight-font-red', 'highlight-glow', 'removed'],
    ]);
  });

  it('counts nothing as removed without a discipline in view', async () => {
    const view = await shown({ entryId: 'cat_dan' });
    expect(view.stateIcons).toEqual([]);
    expect(view.names[0].classes).toEqual(['highlight-font-red', 'highlight-glow']);
  });

  it.each<[string | string[], boolean, boolean, string[]]>([
    ['ann_bob', false, true, []],
    ['ann_bob', true, true, ['Bob Ek']],
    [['ann', 'bob'], true, true, ['Bob Ek']],
    ['ann_bob', true, false, ['Ann Lee', 'Bob Ek']],
  ])('%j, entry fees %s, with the discipline %s: unpaid %j', async (entryId, entryFeeEnabled, withDiscipline, unpaid) => {
    const view = await shown({ entryId, entryFeeEnabled, disciplineId: withDiscipline ? doubles : undefined });
    expect(view.unpaidBefore).toEqual(unpaid);
  });

  it('keeps the interim inputs: the placeholder hands them over', async () => {
    const fixture = TestBed.createComponent(EntryNamePlaceholderComponent);
    fixture.componentRef.setInput('entryId', ['cat', 'dan']);
    await fixture.whenStable();
    const printed = (fixture.nativeElement as HTMLElement).querySelector('app-entry-name');
    expect(printed?.textContent).toBe('Cat\u00a0Ode / Dan\u00a0Ry');
    expect(printed?.classList.contains('entry-names')).toBe(true);
  });
});

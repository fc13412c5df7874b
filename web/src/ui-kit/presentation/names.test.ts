import { Component, input } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import type { Entry, EntrySlot } from '../../engine';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { BareTournament, bareTournament, providePresentationOf } from '../testing/bare-tournament';
import { provideEnglishTranslations } from '../testing/english-translations';
import { disciplineDisplayName } from './discipline-display-name';
import { DisciplineNameComponent } from './discipline-name.component';
import { DisplayEntryNameComponent } from './entry-name.component';
import { GroupNameComponent } from './group-name.component';

@Component({
  imports: [DisplayEntryNameComponent],
  template: '<qor-entry-name [entryId]="ids()" [vertical]="vertical()" />',
})
class EntryNameHost {
  readonly ids = input.required<string | EntrySlot[]>();
  readonly vertical = input(false);
}

const player = (id: string, firstName: string, lastName: string): Entry => ({ _id: id, type: 'player', firstName, lastName });

describe('the display names', () => {
  let tournament: BareTournament;
  let disciplineId: string;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:NamesCup00001');
    const { manager } = tournament;
    const config = { columns: [], direction: 'rtl' as const, hidePaused: false, hideRemoved: false };
    const singles = await manager.addDisciplineWithStage('Singles', 'S', 'Main', 'single', 'swiss', {}, config);
    disciplineId = (await manager.addDisciplineWithStage('Doubles', 'D', 'Main', 'byp', 'swiss', {}, config))._id;
    await manager.addEntriesToDiscipline([player('ann', 'Ann', 'Lee'), player('bob', 'Bob', 'Ek'), player('cat', 'Cat', 'Ode')], singles._id);
    await manager.addEntriesToDiscipline([{ _id: 'ann_bob', type: 'team', players: ['ann', 'bob'] }], disciplineId);
    await manager.markParticipant('ann', 'red', true, true);
    await manager.markParticipant('cat', 'blue', false, false);
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  beforeEach(() =>
    TestBed.configureTestingModule({
      providers: [
        provideEnglishTranslations(),
        ...providePresentationOf(tournament),
      ],
    }),
  );

  function names(ids: string | EntrySlot[], vertical = false) {
    const fixture = TestBed.createComponent(EntryNameHost);
    fixture.componentRef.setInput('ids', ids);
    fixture.componentRef.setInput('vertical', vertical);
    fixture.detectChanges();
    const element = fixture.nativeElement.querySelector('qor-entry-name') as HTMLElement;
    return {
      text: element.textContent,
      names: [...element.querySelectorAll('.entry-name')].map((name) => [name.textContent, name.className]),
    };
  }

  it.each([
    { ids: 'bob', text: 'Bob Ek', names: [['Bob Ek', 'entry-name']] },
    { ids: 'ann', text: 'Ann Lee', names: [['Ann Lee', 'entry-name highlight-font-red highlight-glow']] },
    // A colour that is not public stays private.
    { ids: 'cat', text: 'Cat Ode', names: [['Cat Ode', 'entry-name']] },
    {
      ids: 'ann_bob',
      text: 'Ann Lee / Bob Ek',
      names: [
        ['Ann Lee', 'entry-name highlight-font-red highlight-glow'],
        ['Bob Ek', 'entry-name'],
      ],
    },
    {
      ids: ['cat', null, 'bob'],
      text: 'Cat Ode / Bob Ek',
      names: [
        ['Cat Ode', 'entry-name'],
        ['Bob Ek', 'entry-name'],
      ],
    },
  ])('prints $ids', ({ ids, text, names: printed }) => {
    expect(names(ids)).toEqual({ text, names: printed });
  });

  it('stacks the names without separators when vertical', () => {
    expect(names('ann_bob', true).text).toBe('Ann LeeBob Ek');
  });

  it('names a discipline by its short name and name, live', async () => {
    const fixture = TestBed.createComponent(DisciplineNameComponent);
    fixture.componentRef.setInput('disciplineId', disciplineId);
    fixture.detectChanges();
    expect(fixture.nativeElement.textContent).toBe('[D] Doubles');
    await tournament.manager.updateDiscipline(disciplineId, { shortName: '' });
    fixture.detectChanges();
    expect(fixture.nativeElement.textContent).toBe('Doubles');
  });

  it.each([
    { discipline: null, name: '' },
    { discipline: { name: 'Singles', shortName: 'S' }, name: '[S] Singles' },
    { discipline: { name: '', shortName: 'D' }, name: '[D]' },
    { discipline: { name: 'Open', shortName: '' }, name: 'Open' },
  ])('writes $discipline as "$name"', ({ discipline, name }) => {
    expect(disciplineDisplayName(discipline)).toBe(name);
  });

  it.each([
    { group: { order: 2 }, name: 'Group 3' },
    { group: { order: 0, name: 'COMMON-QUALIFICATION' }, name: 'Qualification' },
    { group: { order: 1, name: 'Finals A' }, name: 'Finals A' },
  ])('names the group $group "$name"', ({ group, name }) => {
    const fixture = TestBed.createComponent(GroupNameComponent);
    fixture.componentRef.setInput('group', group);
    fixture.detectChanges();
    expect(fixture.nativeElement.textContent).toBe(name);
  });
});

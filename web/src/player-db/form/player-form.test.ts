import { Dialog } from '@angular/cdk/dialog';
import { TestBed } from '@angular/core/testing';
import playerDbEnglish from '../../../../assets/i18n/player-db/en.json';
import { of } from 'rxjs';

import type { DBPlayer } from '../../data/players/db-player';
import { LocalDBPlayer, type PlayerRef } from '../../data/players/local-db-player';
import { PlayerDbLoaderService } from '../../data/players/player-db-loader.service';
import type { PlayerTag } from '../../data/players/player-tag';
import { TagManager } from '../../data/players/tag-manager';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { EditPlayerFormComponent } from './edit-player-form.component';
import { FormTagManager, type SharedTags } from './form-tag-manager';
import { emptyFormValues, hasName, playerFromForm, withoutRef, withRef } from './player-form-values';

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

const ORVL = 'playerdb-table_soccer-orvl';
const tag = (id: string, name = id): PlayerTag => ({ _id: id, name, color: 'red' });
const player = (fields: Partial<LocalDBPlayer> = {}): LocalDBPlayer => ({ ...LocalDBPlayer.withoutRef('player-AAAA'), ...fields });

describe('the player form values', () => {
  it.each([
    { names: {}, named: false },
    { names: { firstName: '   ' }, named: false },
    { names: { firstName: ' ', lastName: '\t', nickName: '\n', chineseName: '  ' }, named: false },
    { names: { nickName: 'Zed' }, named: true },
    { names: { chineseName: '安' }, named: true },
  ])('$names has a name: $named', ({ names, named }) => expect(hasName({ ...emptyFormValues(), ...names })).toBe(named));

  it('leaves out empty texts, rating 0 and member false, trims names, and clears fields emptied in the form', () => {
    const stored = player({ firstName: 'Ann', nickName: 'Annie', comment: 'old', rating: 4, member: true, memberId: '7' });
    const values = { ...emptyFormValues(), firstName: '  Ann ', lastName: ' Smith', comment: 'line one\nline two' };
    const refs: PlayerRef[] = [{ source: ORVL, _id: '1001' }];
    expect(playerFromForm(stored, values, [tag('t1')], refs)).toEqual({
      ...LocalDBPlayer.withoutRef('player-AAAA'),
      firstName: 'Ann',
      lastName: 'Smith',
      comment: 'line one\nline two',
      tags: [tag('t1')],
      refs,
    });
  });

  it('adds a ref only once and removes exactly the one unlinked', () => {
    const a = { source: ORVL, _id: '1001' };
    const b = { source: ORVL, _id: '1002' };
    const c = { source: 'playerdb-table_soccer-wefo', _id: '1001' };
    expect(withRef([a], { ...a })).toEqual([a]);
    expect(withRef([a], b)).toEqual([a, b]);
    expect(withoutRef([a, b, c], { ...a })).toEqual([b, c]);
  });
});

function sharedTags(known: PlayerTag[]) {
  const calls: string[] = [];
  const shared: SharedTags = {
    currentTags: known,
    getNextColor: () => 'blue',
    addTag: (id) => (calls.push(`add ${id}`), known.find((each) => each._id === id)!),
    removeTag: (id) => void calls.push(`remove ${id}`),
    importTag: (imported) => void calls.push(`import ${imported.name}`),
  };
  return { shared, calls };
}

describe('the form tag manager', () => {
  it.each<{ initial: string[]; steps: (manager: FormTagManager) => void; calls: string[] }>([
    { initial: ['a', 'b'], steps: () => undefined, calls: [] },
    { initial: ['a', 'b'], steps: (m) => m.removeTag('a'), calls: ['remove a'] },
    { initial: ['a'], steps: (m) => m.addTag('c'), calls: ['add c'] },
    { initial: ['a'], steps: (m) => void m.newTag(' Fresh '), calls: ['import fresh'] },
    { initial: ['a'], steps: (m) => void m.newTag('C'), calls: ['add c'] },
    { initial: ['a'], steps: (m) => (m.removeTag('a'), m.addTag('a')), calls: [] },
    { initial: ['a', 'b'], steps: (m) => (m.removeTag('b'), m.addTag('c'), m.newTag('d')), calls: ['remove b', 'add c', 'import d'] },
  ])('commits $calls', ({ initial, steps, calls: expected }) => {
    const { shared, calls } = sharedTags([tag('a'), tag('b'), tag('c')]);
    const manager = new FormTagManager(shared, initial.map((id) => tag(id)));
    steps(manager);
    manager.commit();
    expect(calls).toEqual(expected);
  });

  it('forgets its changes on reset and fails for an unknown tag', () => {
    const { shared, calls } = sharedTags([tag('a')]);
    const manager = new FormTagManager(shared, [tag('a')]);
    manager.newTag('x');
    manager.removeTag('a');
    manager.reset();
    manager.commit();
    expect(calls).toEqual([]);
    expect(manager.currentTags).toEqual([tag('a')]);
    expect(() => manager.addTag('nope')).toThrow('Tag not found');
  });
});

const RECORD: DBPlayer = {
  _id: '1001',
  firstName: 'Lena',
  lastName: 'Berg',
  categories: [],
  clubMemberships: [],
  type: 'player',
  source: ORVL,
};

async function form(shown: LocalDBPlayer, linked: PlayerRef = { source: ORVL, _id: '1001' }) {
  TestBed.configureTestingModule({
    providers: [
      provideEnglishTranslations(playerDbEnglish),
      { provide: Dialog, useValue: { open: () => ({ closed: of(linked) }) } },
      {
        provide: PlayerDbLoaderService,
        useValue: {
          getPlayer: (source: string, id: string) => (source === ORVL && id === '1001' ? RECORD : undefined),
          loadedExternalDatabases: of([ORVL]),
        },
      },
      { provide: UserSettingsService, useValue: { availablePlayerDBs: () => [ORVL] } },
    ],
  });
  TestBed.inject(TagManager).collectTags([], true);
  const fixture = TestBed.createComponent(EditPlayerFormComponent);
  fixture.componentRef.setInput('settings', { useExternalDatabase: true });
  fixture.componentRef.setInput('player', shown);
  const saved: LocalDBPlayer[] = [];
  fixture.componentInstance.playerSaved.subscribe((each) => saved.push(each));
  await fixture.whenStable();
  const host = fixture.nativeElement as HTMLElement;
  const input = (name: string) => host.querySelector<HTMLInputElement>(`qor-text-field[formcontrolname="${name}"] input`)!;
  const type = async (name: string, text: string) => {
    input(name).value = text;
    input(name).dispatchEvent(new Event('input'));
    await fixture.whenStable();
  };
  return { fixture, host, input, type, saved, component: fixture.componentInstance };
}

describe('app-edit-player-form', () => {
  it('cannot be saved while every name is blank', async () => {
    const { component, type, saved } = await form(player({ firstName: 'Ann' }));
    expect(component.valid()).toBe(true);
    await type('firstName', '   ');
    expect(component.valid()).toBe(false);
    expect(component.save()).toBeUndefined();
    await type('nickName', 'Zed');
    expect(component.valid()).toBe(true);
    expect(component.save()).toMatchObject({ nickName: 'Zed' });
    expect(saved[0]).not.toHaveProperty('firstName');
  });

  it('locks the names of a linked player with the hint and frees them at once on unlink', async () => {
    const { fixture, host, input, component } = await form(player({ firstName: 'Lena', lastName: 'Berg', refs: [{ source: ORVL, _id: '1001' }] }));
    expect([input('firstName').disabled, input('lastName').disabled, input('nickName').disabled]).toEqual([true, true, false]);
    expect(host.querySelector('.name-lock')?.textContent).toContain('The name is taken from the federation database');
    host.querySelector<HTMLElement>('app-external-player-details qor-button.unlink button')!.click();
    await fixture.whenStable();
    expect([input('firstName').disabled, input('lastName').disabled]).toEqual([false, false]);
    expect(host.querySelector('.name-lock')).toBeNull();
    expect(component.save()?.refs).toEqual([]);
  });

  it('links a record once and takes over its names', async () => {
    const { fixture, host, input, component } = await form(player({ firstName: 'Lina' }));
    host.querySelector<HTMLElement>('qor-button.link-player button')!.click();
    await fixture.whenStable();
    expect([input('firstName').value, input('lastName').value]).toEqual(['Lena', 'Berg']);
    expect(input('firstName').disabled).toBe(true);
    expect(component.save()).toMatchObject({ firstName: 'Lena', lastName: 'Berg', refs: [{ source: ORVL, _id: '1001' }] });
  });

  it('skips a ref the player has already', async () => {
    const ref = { source: ORVL, _id: '1001' };
    const { fixture, component } = await form(player({ firstName: 'Lena', refs: [ref] }), { ...ref });
    await (component as unknown as { link(): Promise<void> }).link();
    await fixture.whenStable();
    expect(component.save()?.refs).toEqual([ref]);
  });
});

import { TestBed } from '@angular/core/testing';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';

import type { DisplayWidget } from '../../../config/display/qor-display-config';
import type { Entry } from '../../../engine';
import { loadEngine } from '../../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../engine/testing/engine-load-timeout';
import { type BareTournament, bareTournament, providePresentationOf } from '../../../ui-kit/testing/bare-tournament';
import { provideDisplayTranslations } from '../testing/display-translations';
import { RegistrationListComponent } from './registration-list.component';

const widget = (options: Record<string, unknown> = {}): DisplayWidget => ({
  _id: 'rl1',
  type: 'registration-list',
  x: 1,
  y: 2,
  cols: 20,
  rows: 11,
  options,
});

const player = (_id: string, firstName: string, extra: Partial<Entry> = {}): Entry => ({
  _id,
  type: 'player',
  firstName,
  lastName: '',
  ...extra,
});

describe('display-app-registration-list', () => {
  let tournament: BareTournament;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:RegisterCup01');
    const { manager } = tournament;
    const singles = await manager.addDisciplineWithStage('Singles', 'S', 'Singles', 'single', 'round_robin', {}, {
      columns: [],
      direction: 'rtl',
      hidePaused: false,
      hideRemoved: true,
    });
    const juniors = await manager.addDisciplineWithStage('Juniors', 'J', 'Juniors', 'single', 'round_robin', {}, {
      columns: [],
      direction: 'rtl',
      hidePaused: false,
      hideRemoved: true,
    });
    await manager.addEntriesToDiscipline(
      [player('p1', 'bert'), player('p2', 'Anton', { color: 'red', colorPublic: true, colorGlow: true }), player('p3', 'anna')],
      singles._id,
    );
    await manager.addEntriesToDiscipline([player('p4', 'Carla'), player('p3', 'anna')], juniors._id);
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  beforeEach(() =>
    TestBed.configureTestingModule({ providers: [provideDisplayTranslations(), ...providePresentationOf(tournament)] }),
  );

  function show(options: Record<string, unknown> = {}) {
    const fixture = TestBed.createComponent(RegistrationListComponent);
    fixture.componentRef.setInput('config', widget(options));
    fixture.detectChanges();
    const element = fixture.nativeElement as HTMLElement;
    const blocks = () =>
      [...element.querySelectorAll('.block')].map((block) =>
        [...block.children].map((line) => line.textContent?.replace(/\s+/g, ' ').trim()).join(', '),
      );
    return { element, blocks };
  }

  it.each<[string, Record<string, unknown>, string[]]>([
    ['by name in letter blocks without a stored order', {}, ['A, anna, Anton', 'B, bert', 'C, Carla']],
    ['by name from the end', { sort: 'byName:desc' }, ['C, Carla', 'B, bert', 'A, Anton, anna']],
    ['by name without letters', { groupByLetter: false }, ['anna, Anton, bert, Carla']],
    ['numbered per discipline as they came', { sort: 'byAdded:asc' }, ['Singles, 1 bert, 2 Anton, 3 anna', 'Juniors, 1 Carla, 2 anna']],
    ['numbered, the newest first', { sort: 'byAdded:desc' }, ['Singles, 3 anna, 2 Anton, 1 bert', 'Juniors, 2 anna, 1 Carla']],
  ])('lists %s', (_case, options, expected) => {
    expect(show(options).blocks()).toEqual(expected);
  });

  it('draws in the chosen colour, size and columns, with the public colour of an entry', () => {
    const { element } = show({ textColor: 'primary', fontSize: '16', rowHeight: 40, columnCount: 5 });
    expect(element.style.color).toBe('var(--color-external-primary)');
    expect(element.style.fontSize).toBe('16px');
    expect(element.style.lineHeight).toBe('40px');
    expect((element.querySelector('.list') as HTMLElement).style.columnCount).toBe('5');
    const anton = [...element.querySelectorAll('.name')].find((name) => name.textContent?.trim() === 'Anton');
    expect([...(anton?.classList ?? [])]).toEqual(['name', 'highlight-font-red', 'highlight-glow']);
  });
});

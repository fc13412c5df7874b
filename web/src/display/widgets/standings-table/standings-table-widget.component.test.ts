import { TestBed } from '@angular/core/testing';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';

import type { DisplayWidget } from '../../../config/display/qor-display-config';
import { loadEngine } from '../../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../engine/testing/engine-load-timeout';
import {
  type BareTournament,
  bareTournament,
  namedPlayers,
  providePresentationOf,
  startGroup,
} from '../../../ui-kit/testing/bare-tournament';
import { provideDisplayTranslations } from '../testing/display-translations';
import type { WidgetControlValues } from '../widget-definition';
import { StandingsTableWidgetComponent } from './standings-table-widget.component';

const widget = (options: Record<string, unknown> = {}): DisplayWidget => ({
  _id: 'st1',
  type: 'standings-table',
  x: 17,
  y: 0,
  cols: 7,
  rows: 14,
  options,
});

describe('display-app-standings-table', () => {
  let tournament: BareTournament;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:StandingsCup01');
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  beforeEach(() =>
    TestBed.configureTestingModule({ providers: [provideDisplayTranslations(), ...providePresentationOf(tournament)] }),
  );

  function show(options: Record<string, unknown> = {}, controls?: WidgetControlValues) {
    const fixture = TestBed.createComponent(StandingsTableWidgetComponent);
    fixture.componentRef.setInput('config', widget(options));
    fixture.componentRef.setInput('displayWidgetControlValues', controls);
    fixture.detectChanges();
    const element = fixture.nativeElement as HTMLElement;
    const texts = (selector: string) =>
      [...element.querySelectorAll(selector)].map((node) => node.textContent?.replace(/\s+/g, ' ').trim());
    return { fixture, element, texts };
  }

  // One tournament grows through the cases, in order.
  it('is empty while no group runs', () => {
    const { element } = show();
    expect(element.children).toHaveLength(0);
  });

  it('shows one running group under a headline, scrolling unless turned off', async () => {
    await startGroup(tournament, 'Singles', 'round_robin', namedPlayers('S', 4));
    const { element, texts } = show({ fontSize: 0, maxStandingsColumns: 0 });
    expect(texts('.headline')).toEqual(['Standings']);
    expect(element.querySelectorAll('qor-tournament-standings-table')).toHaveLength(1);
    expect(element.querySelectorAll('tbody tr')).toHaveLength(4);
    expect(element.querySelector('qor-scroll-container')?.classList).toContain('automatic');
    expect(element.style.fontSize).toBe('13px');
    const still = show({}, { st1: { disableScroll: true } });
    expect(still.element.querySelector('qor-scroll-container')?.classList).not.toContain('automatic');
  });

  it('shows every running group under its name when there are several', async () => {
    await startGroup(tournament, 'Doubles', 'round_robin', namedPlayers('D', 6));
    const { element, texts } = show({ numColumns: 2 });
    expect(texts('.headline')).toEqual([]);
    expect(texts('.group-name')).toEqual(['[S] Qualification', '[D] Qualification']);
    expect([...element.querySelectorAll('.group')].map((group) => group.querySelectorAll('tbody tr').length)).toEqual([4, 6]);
    expect(element.querySelector('qor-scroll-container.all')?.classList).toContain('automatic');
  });
});

import { TestBed } from '@angular/core/testing';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';

import type { DisplayScreen, DisplayWidget } from '../../../config/display/qor-display-config';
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
import { NextMatchesComponent } from './next-matches.component';

const placed = (_id: string, type: string, options: Record<string, unknown> = {}): DisplayWidget => ({
  _id,
  type,
  x: 0,
  y: 0,
  cols: 24,
  rows: 4,
  options,
});

const screenWith = (...widgets: DisplayWidget[]): DisplayScreen => ({
  _id: 's',
  name: 's',
  fontSize: 20,
  gridConfig: { minCols: 24, maxCols: 24, minRows: 14, maxRows: 14 },
  widgets,
});

describe('display-app-next-matches', () => {
  let tournament: BareTournament;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:NextCup000001');
    await startGroup(tournament, 'Singles', 'round_robin', namedPlayers('S', 8));
    await startGroup(tournament, 'Doubles', 'round_robin', namedPlayers('D', 8));
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  beforeEach(() =>
    TestBed.configureTestingModule({ providers: [provideDisplayTranslations(), ...providePresentationOf(tournament)] }),
  );

  function show(own: Record<string, unknown>, screen?: DisplayScreen, controls?: WidgetControlValues) {
    const fixture = TestBed.createComponent(NextMatchesComponent);
    fixture.componentRef.setInput('config', placed('nm1', 'next-matches', own));
    fixture.componentRef.setInput('screenConfig', screen);
    fixture.componentRef.setInput('displayWidgetControlValues', controls);
    fixture.detectChanges();
    const element = fixture.nativeElement as HTMLElement;
    return { element, lines: [...element.querySelectorAll<HTMLElement>('display-app-match-line')] };
  }

  it('lists the next ten matches with empty court and time cells', () => {
    const { element, lines } = show({});
    expect(tournament.persistence.reader.allNextMatches(tournament.manager.tournamentId, { includePlanned: true }).length).toBeGreaterThan(10);
    expect(lines).toHaveLength(10);
    expect(element.querySelector('.headline')?.textContent).toBe('Next Matches');
    const [first] = lines;
    expect(first.querySelector('.marker')).toBeNull();
    expect(first.querySelector('.time')?.textContent?.trim()).toBe('');
    expect(first.querySelector('.vs')?.textContent).toBe('vs');
    expect(first.querySelector('.side.left')?.textContent?.trim()).toMatch(/^[SD] \d$/);
    expect(show({ showHeadline: false }).element.querySelector('.headline')).toBeNull();
  });

  it.each<[string, DisplayScreen | undefined, WidgetControlValues | undefined, string]>([
    ['its own row height outside a screen', undefined, { cm1: { rowHeight: 70 } }, '55px'],
    ['its own on a screen without running matches', screenWith(placed('t1', 'text')), { cm1: { rowHeight: 70 } }, '55px'],
    ['the running matches\' as their control sets it', screenWith(placed('cm1', 'current-matches')), { cm1: { rowHeight: '70' } }, '70px'],
    ['its own while that control is unset', screenWith(placed('cm1', 'current-matches', { rowHeight: 90 })), {}, '55px'],
  ])('takes %s', (_case, screen, controls, expected) => {
    expect(show({ rowHeight: 55 }, screen, controls).lines[0].style.height).toBe(expected);
  });
});

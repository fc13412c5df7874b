import { TestBed } from '@angular/core/testing';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';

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
import { TreeWidgetComponent } from './tree-widget.component';

const widget = (options: Record<string, unknown> = {}): DisplayWidget => ({
  _id: 'et1',
  type: 'elimination-tree',
  x: 0,
  y: 0,
  cols: 24,
  rows: 14,
  options,
});

describe('display-app-elimination-tree', () => {
  let tournament: BareTournament;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:TreeWidget0001');
    await startGroup(tournament, 'Amateurs', 'elimination', namedPlayers('A', 4));
    await startGroup(tournament, 'League', 'round_robin', namedPlayers('L', 4));
    await startGroup(tournament, 'Bests', 'elimination', namedPlayers('B', 8));
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  beforeEach(() => {
    TestBed.configureTestingModule({ providers: [provideDisplayTranslations(), ...providePresentationOf(tournament)] });
    vi.useFakeTimers();
  });

  afterEach(() => vi.useRealTimers());

  function show(options: Record<string, unknown> = {}) {
    const fixture = TestBed.createComponent(TreeWidgetComponent);
    fixture.componentRef.setInput('config', widget(options));
    fixture.detectChanges();
    const element = fixture.nativeElement as HTMLElement;
    /** The players the shown tree names, by their prefix. */
    const shownPlayers = () => {
      fixture.detectChanges();
      const names = element.querySelector('qor-elimination-tree')?.textContent ?? '';
      return [...new Set(names.match(/[A-Z](?= \d)/g))].join('');
    };
    return { fixture, element, shownPlayers };
  }

  it('shows the first bracket and turns to the next every 15 seconds, cyclically', async () => {
    const { shownPlayers } = show();
    expect(shownPlayers()).toBe('A');
    await vi.advanceTimersByTimeAsync(14_999);
    expect(shownPlayers()).toBe('A');
    await vi.advanceTimersByTimeAsync(1);
    expect(shownPlayers()).toBe('B');
    await vi.advanceTimersByTimeAsync(15_000);
    expect(shownPlayers()).toBe('A');
  });

  it('stays on its bracket when rotation is off, and names it when asked', async () => {
    const { shownPlayers, element } = show({ enableRotation: false, showTreeName: true });
    await vi.advanceTimersByTimeAsync(45_000);
    expect(shownPlayers()).toBe('A');
    expect(element.querySelector('.tree-name')?.textContent?.trim()).not.toBe('');
    const unnamed = show({ showTreeName: false });
    expect(unnamed.element.querySelector('.tree-name')).toBeNull();
  });

  it('starts at half size and fits the tree into its box after 200 ms', async () => {
    const { fixture, element } = show();
    const tree = () => element.querySelector<HTMLElement>('qor-elimination-tree')!;
    expect(tree().style.transform).toBe('translate(0px, 0px) scale(0.5)');
    const space = element.querySelector('.space') as HTMLElement;
    Object.defineProperty(space, 'clientWidth', { get: () => 4000 });
    Object.defineProperty(space, 'clientHeight', { get: () => 4000 });
    window.dispatchEvent(new Event('resize'));
    await vi.advanceTimersByTimeAsync(199);
    fixture.detectChanges();
    expect(tree().style.transform).toBe('translate(0px, 0px) scale(0.5)');
    await vi.advanceTimersByTimeAsync(1);
    fixture.detectChanges();
    const [, scale] = /scale\(([\d.]+)\)/.exec(tree().style.transform) ?? [];
    expect(Number(scale)).toBeGreaterThan(1);
  });
});

import { TestBed } from '@angular/core/testing';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';

import type { DisplayWidget } from '../../../config/display/qor-display-config';
import type { Match } from '../../../engine';
import { loadEngine } from '../../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../engine/testing/engine-load-timeout';
import {
  type BareTournament,
  bareTournament,
  namedPlayers,
  pastBatchWindow,
  providePresentationOf,
  startGroup,
} from '../../../ui-kit/testing/bare-tournament';
import { recordAnimations } from '../../../ui-kit/testing/recorded-animations';
import { provideDisplayTranslations } from '../testing/display-translations';
import type { WidgetControlValues } from '../widget-definition';
import { CurrentMatchesComponent } from './current-matches.component';

const widget = (options: Record<string, unknown> = {}): DisplayWidget => ({
  _id: 'cm1',
  type: 'current-matches',
  x: 0,
  y: 0,
  cols: 24,
  rows: 13,
  options,
});

describe('display-app-current-matches', () => {
  let tournament: BareTournament;
  let matches: Match[];
  /** The number of the court each match is on. */
  let courtOf: Map<string, string>;
  let animations: ReturnType<typeof recordAnimations>;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:CurrentCup0001');
    await startGroup(tournament, 'Singles', 'round_robin', namedPlayers('S', 4));
    await startGroup(tournament, 'Doubles', 'round_robin', namedPlayers('D', 2));
    await tournament.manager.addCourts(3);
    await pastBatchWindow();
    const { reader } = tournament.persistence;
    const actives = reader.activeMatchesByTournament(tournament.manager.tournamentId);
    matches = actives.map((active) => reader.matchById(active.matchId));
    const courts = reader.courtsByTournament(tournament.manager.tournamentId);
    courtOf = new Map(actives.map((active) => [active.matchId, String(courts.find((court) => court._id === active.courtId)?.number)]));
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  beforeEach(() => {
    animations = recordAnimations();
    TestBed.configureTestingModule({ providers: [provideDisplayTranslations(), ...providePresentationOf(tournament)] });
  });

  afterEach(() => animations.restore());

  async function show(options: Record<string, unknown> = {}, controls?: WidgetControlValues) {
    const fixture = TestBed.createComponent(CurrentMatchesComponent);
    fixture.componentRef.setInput('config', widget(options));
    fixture.componentRef.setInput('displayWidgetControlValues', controls);
    fixture.detectChanges();
    // The court's active match follows after the stream's 10 ms.
    await new Promise((resolve) => setTimeout(resolve, 30));
    fixture.detectChanges();
    const element = fixture.nativeElement as HTMLElement;
    const rows = () => [...element.querySelectorAll<HTMLElement>('display-app-court-row')];
    const text = (row: HTMLElement, part: string) => row.querySelector(part)?.textContent?.replace(/\s+/g, ' ').trim() ?? '';
    return { fixture, element, rows, text };
  }

  it('shows a row per court with the announced match, its origin, round and sides', async () => {
    expect(matches).toHaveLength(3);
    const { rows, text, element } = await show();
    expect(rows().map((row) => text(row, '.marker'))).toEqual(['1', '2', '3']);
    const first = rows()[0];
    expect(text(first, '.side.left')).not.toBe('');
    expect(text(first, '.vs')).toBe('vs');
    expect(text(first, '.origin')).toMatch(/^\[[SD]\] Qualification$/);
    expect(text(first, '.round')).toBe('1');
    expect(first.querySelector('.time qor-duration')).not.toBeNull();
    expect(element.querySelector('.headline')?.textContent).toBe('Matches');
    expect([...element.querySelectorAll('.header span')].map((cell) => cell.textContent)).toEqual([
      'Table',
      '',
      '',
      'Teams',
      'Time Running',
    ]);
  });

  it('leaves out what its options and the screen-wide controls turn off', async () => {
    // A stored value of a screen-wide option belongs to the remote control and changes nothing.
    const stored = await show({ showElapsedTime: false, showHeadline: false, showTableHeader: false });
    expect(stored.rows()[0].querySelector('.time qor-duration')).not.toBeNull();
    expect(stored.element.querySelector('.headline')).toBeNull();
    expect(stored.element.querySelector('.header')).toBeNull();

    const { rows } = await show({}, { _screen: { showElapsedTime: false, showDiscipline: false, showGroup: false, showRound: false } });
    expect(rows()[0].querySelector('.time, .origin, .round')).toBeNull();
  });

  it('shows only the court of a match that is not announced, and pulses a side called again', async () => {
    const [first, second] = matches;
    await tournament.manager.unannounceMatch(first._id);
    await tournament.manager.reannounce(second.entries[1] as string, second._id);
    await pastBatchWindow();
    const { rows, text } = await show();
    const row = (match: Match) => rows().find((candidate) => candidate.dataset['court'] === courtOf.get(match._id))!;
    expect([text(row(first), '.marker'), text(row(first), '.side.left'), text(row(first), '.vs')]).toEqual([courtOf.get(first._id), '', '']);
    expect([...row(second).querySelectorAll('.side')].map((side) => side.classList.contains('called'))).toEqual([false, true]);
    expect(rows().flatMap((candidate) => [...candidate.querySelectorAll('.called')])).toHaveLength(1);
    await tournament.manager.announceMatch(first._id);
    await pastBatchWindow();
  });

  it.each([
    [true, 1],
    [false, 0],
  ])('marks a match started now for five minutes when highlighting is %s', async (highlightNewMatches, flashes) => {
    await show({ highlightNewMatches, numColumns: 1 });
    const started = animations.calls.filter((call) => call.options.duration === 300_000);
    expect(started.length).toBe(flashes * matches.length);
  });

  it('flows the courts into its columns', async () => {
    const { element } = await show({ numColumns: 2 });
    expect([...element.querySelectorAll('.column')].map((column) => column.querySelectorAll('display-app-court-row').length)).toEqual([
      2, 1,
    ]);
  });
});

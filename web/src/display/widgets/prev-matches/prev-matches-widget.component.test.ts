import { TestBed } from '@angular/core/testing';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';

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
import { provideDisplayTranslations } from '../testing/display-translations';
import { TournamentNameWidgetComponent } from '../tournament-name/tournament-name-widget.component';
import { newestFirst } from './newest-first';
import { PrevMatchesWidgetComponent } from './prev-matches-widget.component';

const widget = (type: string, options: Record<string, unknown> = {}): DisplayWidget => ({
  _id: 'w1',
  type,
  x: 0,
  y: 0,
  cols: 8,
  rows: 2,
  options,
});

describe('newestFirst', () => {
  const ended = (id: string, endTime?: string) => ({ _id: id, endTime }) as Match;
  it('puts the match that ended last first and cuts the list', () => {
    const matches = [ended('a', '2026-01-01T10:00:00Z'), ended('b'), ended('c', '2026-01-01T11:00:00Z'), ended('d', '2026-01-01T09:00:00Z')];
    expect(newestFirst(matches, 3).map((match) => match._id)).toEqual(['c', 'a', 'd']);
  });
});

describe('the tournament name and previous matches widgets', () => {
  let tournament: BareTournament;
  let played: Match[];

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:PrevCup000001');
    const group = await startGroup(tournament, 'Singles', 'round_robin', namedPlayers('S', 4));
    played = tournament.persistence.reader.matchesByGroup(group.groupId).slice(0, 2);
    await tournament.manager.saveMatchResult(played[0]._id, [[[7, 4]]], true);
    await pastBatchWindow();
    await tournament.manager.saveMatchResult(played[1]._id, [[[2, 7]]], true);
    await pastBatchWindow();
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  beforeEach(() =>
    TestBed.configureTestingModule({ providers: [provideDisplayTranslations(), ...providePresentationOf(tournament)] }),
  );

  it('writes the tournament name at its font size', () => {
    const fixture = TestBed.createComponent(TournamentNameWidgetComponent);
    fixture.componentRef.setInput('config', widget('tournament-name', { fontSize: '40' }));
    fixture.detectChanges();
    const host = fixture.nativeElement as HTMLElement;
    expect(host.textContent).toBe('Presentation Cup');
    expect(host.style.fontSize).toBe('40px');
  });

  it('lists the played matches, the last one first, with both sides and the result', () => {
    const fixture = TestBed.createComponent(PrevMatchesWidgetComponent);
    fixture.componentRef.setInput('config', widget('prev-matches'));
    fixture.detectChanges();
    const host = fixture.nativeElement as HTMLElement;
    expect(host.querySelector('.headline')?.textContent).toBe('Previous Matches');
    const text = (row: Element, part: string) => row.querySelector(part)?.textContent?.replace(/\s+/g, '') ?? '';
    const rows = [...host.querySelectorAll('.row')].map((row) => [text(row, '.side.left'), text(row, 'qor-match-result'), text(row, '.side.right')]);
    const names = (match: Match) => (match.entries as string[]).map((id) => tournament.provider.reader.entryById(id));
    expect(rows).toHaveLength(2);
    const [second] = played.slice(1);
    const [left, right] = names(second).map((entry) => `${entry.firstName}${entry.lastName}`);
    expect(rows[0]).toEqual([left, '2:7', right]);
    expect(rows[1][1]).toBe('7:4');
  });
});

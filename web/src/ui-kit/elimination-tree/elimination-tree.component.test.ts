import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import type { GroupId, Match, MatchId } from '../../engine';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import {
  BareTournament,
  bareTournament,
  namedPlayers,
  playoffPairs,
  providePresentationOf,
  StartedGroup,
  startSeededGroup,
} from '../testing/bare-tournament';
import { provideEnglishTranslations } from '../testing/english-translations';
import { followQuery } from '../tournament/follow-query';
import { TournamentProvider } from '../tournament/tournament-provider';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { DISCIPLINE_TREE_OPTION_SET, eliminationBoxHeight, EliminationTreeOptions } from './elimination-tree-options';
import { EliminationTreeComponent } from './elimination-tree.component';
import { groupRounds } from './group-rounds';

@Component({
  imports: [EliminationTreeComponent],
  template: `<qor-elimination-tree
    [matches]="given() ?? rounds()"
    [options]="options()"
    (matchClicked)="clicked.push($event)"
  />`,
})
class Host {
  readonly given = signal<Match[][] | undefined>(undefined);
  readonly groupId = signal<GroupId | undefined>(undefined);
  readonly options = signal(new EliminationTreeOptions({ ...DISCIPLINE_TREE_OPTION_SET, boxHeight: eliminationBoxHeight(1) }));
  readonly clicked: MatchId[] = [];
  private readonly provider = TestBed.inject(TournamentProvider);
  readonly rounds = followQuery<GroupId, Match[][]>(
    this.groupId,
    (id) => groupRounds(this.provider, id),
    [],
    LoggerFactory.get('TreeTest'),
  );
}

describe('qor-elimination-tree', () => {
  let tournament: BareTournament;
  let playoffs: StartedGroup;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:TreeCup000001');
    const players = namedPlayers('P', 5);
    playoffs = await startSeededGroup(tournament, 'Playoffs', players, playoffPairs(players));
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());

  beforeEach(() =>
    TestBed.configureTestingModule({ providers: [provideEnglishTranslations(), ...providePresentationOf(tournament)] }),
  );

  /** A box's classes, in a fixed order. */
  const classes = (box: Element) => [...box.classList].sort().join(' ');

  function tree(changes: Record<string, unknown> = {}) {
    const fixture = TestBed.createComponent(Host);
    fixture.componentInstance.options.set(
      new EliminationTreeOptions({ ...DISCIPLINE_TREE_OPTION_SET, boxHeight: eliminationBoxHeight(1), directPlayoffs: true, ...changes }),
    );
    fixture.componentInstance.groupId.set(playoffs.groupId);
    fixture.detectChanges();
    fixture.detectChanges();
    const element = fixture.nativeElement as HTMLElement;
    const boxes = () => [...element.querySelectorAll<HTMLElement>('qor-elimination-tree-box')];
    return { fixture, element, boxes };
  }

  it('labels direct play-offs in English and shows the bye', () => {
    const { element, boxes } = tree();
    expect([...element.querySelectorAll('.label')].map((label) => label.textContent?.trim())).toEqual([
      'Match for Place 1/2',
      'Match for Place 3/4',
      'Place 5 (Bye)',
    ]);
    expect(boxes().map((box) => [classes(box), box.style.left, box.style.top])).toEqual([
      ['clickable open', '32px', '39px'],
      ['clickable open', '32px', '175px'],
      ['bye', '32px', '311px'],
    ]);
    expect(boxes()[2].querySelector('.bye')?.textContent).toBe('Bye');
    expect(boxes()[0].querySelector('.result')?.textContent?.trim()).toBe('vs');
    expect(element.querySelectorAll('svg path')).toHaveLength(0);
    expect(element.querySelector('svg')?.getAttribute('viewBox')).toBe('0 0 312 410');
  });

  it('emits a clicked match unless it is a bye or clicking is off', () => {
    const { fixture, boxes } = tree();
    boxes()[2].click();
    boxes()[0].click();
    expect(fixture.componentInstance.clicked).toEqual([tournament.persistence.reader.matchesByGroup(playoffs.groupId)[0]._id]);
    const off = tree({ clickEnabled: false });
    off.boxes()[1].click();
    expect(off.fixture.componentInstance.clicked).toEqual([]);
  });

  it('redraws a box from its own match when a result is saved, and draws nothing for matches that fit no tree', async () => {
    const { fixture, boxes, element } = tree();
    const svg = element.querySelector('svg');
    const [first] = tournament.persistence.reader.matchesByGroup(playoffs.groupId);
    await tournament.manager.saveMatchResult(first._id, [[[7, 4]]], true);
    fixture.detectChanges();
    expect(classes(boxes()[0])).toBe('clickable played');
    expect([...boxes()[0].querySelectorAll('.half')].map((half) => [half.textContent, half.classList.contains('muted')])).toEqual([
      ['7', false],
      ['4', true],
    ]);
    expect(element.querySelector('svg')).toBe(svg);

    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    // A centred tree needs a first round, a third place and a final.
    fixture.componentInstance.given.set([[first]]);
    fixture.componentInstance.options.set(
      new EliminationTreeOptions({ ...DISCIPLINE_TREE_OPTION_SET, boxHeight: eliminationBoxHeight(1), centered: true }),
    );
    fixture.detectChanges();
    expect(boxes()).toHaveLength(0);
    expect(element.querySelector('svg')?.getAttribute('width')).toBe('0');
    errors.mockRestore();
  });

  it('shows the court of a match put on one, following the match onto it', async () => {
    const { fixture, boxes } = tree();
    const second = tournament.persistence.reader.matchesByGroup(playoffs.groupId)[1];
    expect(boxes()[1].querySelector('.result')?.textContent?.trim()).toBe('vs');
    await tournament.manager.addCourts(1);
    const court = tournament.persistence.reader.courtsByTournament(tournament.manager.tournamentId)[0];
    await tournament.manager.assignMatch(second._id, court._id);
    fixture.detectChanges();
    expect(tournament.persistence.reader.activeMatchesByTournament(tournament.manager.tournamentId)).toMatchObject([
      { matchId: second._id, courtId: court._id },
    ]);
    expect(classes(boxes()[1])).toBe(`clickable ${tournament.persistence.reader.matchById(second._id).state}`);
    expect(boxes()[1].querySelector('.result')?.textContent?.trim()).toBe(court.name);
  });
});

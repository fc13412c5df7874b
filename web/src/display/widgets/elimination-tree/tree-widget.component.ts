import {
  afterRenderEffect,
  ChangeDetectionStrategy,
  Component,
  computed,
  DestroyRef,
  effect,
  ElementRef,
  inject,
  input,
  signal,
  untracked,
  viewChild,
} from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { asyncScheduler, catchError, combineLatest, map, Observable, of, startWith, throttleTime } from 'rxjs';

import type { DisplayWidget } from '../../../config/display/qor-display-config';
import type { Group, GroupId, Match, Stage, StageId, TournamentId } from '../../../engine';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import {
  displayWidgetOptionSet,
  eliminationBoxHeight,
  EliminationTreeOptions,
} from '../../../ui-kit/elimination-tree/elimination-tree-options';
import { EliminationTreeComponent } from '../../../ui-kit/elimination-tree/elimination-tree.component';
import { groupRounds } from '../../../ui-kit/elimination-tree/group-rounds';
import { groupOptions, groupQuickEntry } from '../../../ui-kit/elimination-tree/group-tree-options';
import { GroupNameComponent } from '../../../ui-kit/presentation/group-name.component';
import { followQuery } from '../../../ui-kit/tournament/follow-query';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { resolveWidgetOptions } from '../resolve-widget-options';
import type { WidgetControlValues } from '../widget-definition';
import { ELIMINATION_TREE_WIDGET } from '../widget-definitions';
import { nextShownTree, type ShownTree, treeCandidates } from './tree-candidates';
import { type TreeFit, treeFit } from './tree-fit';

const ROTATION_MS = 15_000;
const MATCH_READ_MS = 20;
const FIT_MS = 200;
const START_FIT: TreeFit = { scale: 0.5, left: 0, top: 0 };

/** The brackets of the tournament, one at a time, turning to the next every 15 seconds, fitted into the cell. */
@Component({
  selector: 'display-app-elimination-tree',
  imports: [EliminationTreeComponent, GroupNameComponent],
  template: `
    @if (shownGroup(); as group) {
      @if (options()['showTreeName']) {
        <h2 class="tree-name"><qor-group-name [group]="group" /></h2>
      }
      <div #space class="space">
        @if (treeOptions(); as treeOptions) {
          <qor-elimination-tree
            class="tree"
            [matches]="rounds()"
            [options]="treeOptions"
            [quickEntry]="quickEntry()"
            [style.transform]="transform()"
          />
        }
      </div>
    }
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      height: 100%;
      overflow: hidden;
      color: var(--color-external-text);
      --foreground-fg-elimination-lines: var(--color-external-elimination-line);
      --background-bg-cards: var(--color-external-elimination-box);
      --foreground-fg-default: var(--color-external-elimination-box-text);
      --foreground-fg-lines: var(--color-external-secondary-separator);
      --foreground-fg-muted: var(--color-external-disabled-text);
      --accent-primary: var(--color-external-primary);
    }

    .tree-name {
      margin: 0;
      text-align: center;
      color: var(--color-external-headline);
      font-family: var(--font-headline);
    }

    .space {
      position: relative;
      flex: 1;
      min-height: 0;
      overflow: hidden;
    }

    .tree {
      position: absolute;
      top: 0;
      left: 0;
      max-width: none;
      transform-origin: 0 0;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class TreeWidgetComponent {
  readonly config = input.required<DisplayWidget>();
  readonly displayWidgetControlValues = input<WidgetControlValues>();
  readonly scale = input(1);

  private readonly provider = inject(TournamentProvider);
  private readonly log = LoggerFactory.get('TreeWidget');
  private readonly space = viewChild<ElementRef<HTMLElement>>('space');
  private readonly tree = viewChild(EliminationTreeComponent);

  protected readonly options = computed(
    () => resolveWidgetOptions(ELIMINATION_TREE_WIDGET, this.config(), this.displayWidgetControlValues()).options,
  );

  private readonly tournamentId = toSignal(this.provider.currentTournamentId$, { initialValue: '' as TournamentId });
  private readonly candidates = followQuery<TournamentId, Group[]>(
    () => this.tournamentId() || undefined,
    (id) => this.candidatesOf(id),
    [],
    this.log,
  );
  private readonly shown = signal<ShownTree | undefined>(undefined);
  protected readonly shownGroup = computed(() => this.candidates().find((group) => group._id === this.shown()?.groupId));
  private readonly stage = followQuery<StageId, Stage | undefined>(
    () => this.shownGroup()?.stageId,
    (id) => this.provider.streams.stageById(id),
    undefined,
    this.log,
  );
  protected readonly rounds = followQuery<GroupId, Match[][]>(
    () => this.shownGroup()?._id,
    (id) => this.roundsOf(id),
    [],
    this.log,
  );
  protected readonly treeOptions = computed(() => {
    const group = this.shownGroup();
    const stage = this.stage();
    const rounds = this.rounds();
    if (!group || !stage || stage._id !== group.stageId || rounds.every((round) => round.length === 0)) return undefined;
    const options = groupOptions(stage, group);
    return new EliminationTreeOptions({
      ...displayWidgetOptionSet(rounds.length),
      boxHeight: eliminationBoxHeight(options.numPlayersPerTeam ?? 1),
      doubleElimination: (group.tournamentMode ?? stage.tournamentMode) === 'double_elimination',
      thirdPlaceMatch: options.eliminationThirdPlace ?? false,
    });
  });
  protected readonly quickEntry = computed(() => {
    const stage = this.stage();
    const group = this.shownGroup();
    return !!stage && !!group && groupQuickEntry(groupOptions(stage, group), false);
  });

  private readonly fit = signal(START_FIT);
  protected readonly transform = computed(() => {
    const { scale, left, top } = this.fit();
    return `translate(${left}px, ${top}px) scale(${scale})`;
  });
  private fitTimer: ReturnType<typeof setTimeout> | undefined;

  constructor() {
    effect(() => {
      const ids = this.candidates().map((group) => group._id);
      this.shown.set(nextShownTree(ids, untracked(this.shown)));
    });
    effect((onCleanup) => {
      if (!this.options()['enableRotation']) return;
      const timer = setInterval(() => this.rotate(), ROTATION_MS);
      onCleanup(() => clearInterval(timer));
    });
    // A new tree, or one that grew, is fitted again.
    afterRenderEffect(() => {
      const tree = this.tree();
      tree?.eliminationWidth();
      tree?.eliminationHeight();
      this.scale();
      this.fitSoon();
    });
    const observer = typeof ResizeObserver === 'undefined' ? undefined : new ResizeObserver(() => this.fitSoon());
    afterRenderEffect(() => {
      const space = this.space()?.nativeElement;
      if (space) observer?.observe(space);
    });
    const onResize = () => this.fitSoon();
    window.addEventListener('resize', onResize);
    inject(DestroyRef).onDestroy(() => {
      observer?.disconnect();
      window.removeEventListener('resize', onResize);
      clearTimeout(this.fitTimer);
    });
  }

  private rotate(): void {
    const ids = this.candidates().map((group) => group._id);
    this.shown.set(nextShownTree(ids, this.shown(), true));
    this.fitSoon();
  }

  // At most one fit per 200 ms, however often the box changes.
  private fitSoon(): void {
    if (this.fitTimer !== undefined) return;
    this.fitTimer = setTimeout(() => {
      this.fitTimer = undefined;
      this.fitNow();
    }, FIT_MS);
  }

  private fitNow(): void {
    const space = this.space()?.nativeElement;
    const tree = this.tree();
    if (!space || !tree) return;
    const fit = treeFit(
      { width: space.clientWidth, height: space.clientHeight },
      this.scale() || 1,
      { width: tree.eliminationWidth(), height: tree.eliminationHeight() },
    );
    if (fit) this.fit.set(fit);
  }

  private candidatesOf(tournamentId: TournamentId): Observable<Group[]> {
    const { streams, reader } = this.provider;
    return combineLatest([
      streams.groupsByTournament(tournamentId),
      streams.disciplines(tournamentId),
      streams.anyStageTrigger().pipe(startWith(undefined)),
    ]).pipe(map(([groups, disciplines]) => treeCandidates(groups, (id) => reader.stageOrNullById(id) ?? undefined, disciplines)));
  }

  // A failing read shows no tree rather than an old one.
  private roundsOf(groupId: GroupId): Observable<Match[][]> {
    return groupRounds(this.provider, groupId).pipe(
      throttleTime(MATCH_READ_MS, asyncScheduler, { leading: true, trailing: true }),
      catchError((error: unknown) => {
        this.log.error('The matches of the tree could not be read:', error);
        return of([]);
      }),
    );
  }
}

import {
  ChangeDetectionStrategy,
  Component,
  computed,
  DestroyRef,
  inject,
  input,
  OnChanges,
  signal,
  SimpleChanges,
} from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';
import { map, of, Subscription, switchMap } from 'rxjs';

import type { Court, Match, MatchId, MatchSide } from '../../engine';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { EntryNamePlaceholderComponent } from '../tournament/entry-name-placeholder.component';
import { showCourtOfMatch } from '../tournament/match-predicates';
import { TournamentProvider } from '../tournament/tournament-provider';
import { boxResult } from './box-result';
import { sideHasEntry, treeMatchState } from './tree-match-state';

interface BoxSide {
  readonly entry: MatchSide;
  readonly bye: boolean;
  readonly winner: boolean;
  readonly looser: boolean;
}

/**
 * One match of a tree, following its match and courts through the tournament's streams, so a result entered
 * elsewhere redraws this box alone. Renders nothing until the match exists.
 */
@Component({
  selector: 'qor-elimination-tree-box',
  imports: [EntryNamePlaceholderComponent, TranslatePipe],
  template: `
    @if (match(); as match) {
      <div class="names">
        @for (side of sides(); track $index) {
          <div class="side" [class.winner]="side.winner" [class.looser]="side.looser">
            @if (side.bye) {
              <span class="bye">{{ 'COMMON-BYE' | translate }}</span>
            } @else if (side.entry) {
              <qor-entry-name-placeholder [entryId]="side.entry" [vertical]="true" [match]="match" />
            }
          </div>
        }
      </div>
      <div class="result">
        @if (result(); as result) {
          @if ('halves' in result) {
            @for (half of result.halves; track $index) {
              <span class="half" [class.muted]="half.muted">{{ half.text }}</span>
            }
          } @else {
            <span class="single" [class.muted]="result.single.muted">{{
              result.single.key ? (result.single.text | translate) : result.single.text
            }}</span>
          }
        }
      </div>
      @if (numberBadge(); as badge) {
        <span class="badge number">{{ badge }}</span>
      }
      @if (sourceBadges(); as badges) {
        <span class="badge source first">{{ badges[0] }}</span>
        <span class="badge source second">{{ badges[1] }}</span>
      }
    }
  `,
  styles: `
    :host {
      position: absolute;
      display: flex;
      box-sizing: border-box;
      border-radius: 8px;
      box-shadow: var(--shadow-card);
      background: var(--background-bg-cards);
      color: var(--foreground-fg-default);
    }

    :host(.absent) {
      display: none;
    }

    :host(.clickable) {
      cursor: pointer;
    }

    :host(.mirrored) {
      flex-direction: row-reverse;
    }

    .names {
      display: flex;
      flex: 1;
      flex-direction: column;
      min-width: 0;
    }

    :host(.badged) .names {
      padding-left: 18px;
    }

    :host(.badged.mirrored) .names {
      padding-left: 0;
      padding-right: 18px;
    }

    .side {
      display: flex;
      flex: 1;
      align-items: center;
      min-height: 0;
      padding: 0 12px;
      overflow: hidden;
    }

    .side + .side {
      border-top: 1px solid var(--foreground-fg-lines);
    }

    .side.winner {
      font-weight: 500;
    }

    .side.looser,
    .muted {
      color: var(--foreground-fg-muted);
    }

    .bye {
      color: var(--foreground-fg-muted);
      opacity: 0.6;
    }

    .result {
      display: flex;
      flex: none;
      flex-direction: column;
      justify-content: center;
      width: 40px;
      font-family: var(--font-headline);
      font-size: 15px;
      font-weight: 700;
      text-align: center;
    }

    .half {
      display: flex;
      flex: 1;
      align-items: center;
      justify-content: center;
    }

    :host(.running) .result {
      color: var(--accent-primary);
    }

    .badge {
      position: absolute;
      left: 0;
      box-sizing: border-box;
      min-width: 30px;
      height: 22px;
      padding: 0 6px;
      border-radius: 8px;
      font-family: var(--font-headline);
      font-size: 14px;
      font-weight: 700;
      line-height: 22px;
      text-align: center;
      color: var(--foreground-fg-emphasis);
      background: var(--background-bg-inverted);
      transform: translate(-50%, -50%);
    }

    :host(.mirrored) .badge {
      left: 100%;
    }

    .number {
      top: 50%;
    }

    .source.first {
      top: 25%;
    }

    .source.second {
      top: 75%;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: {
    '[class]': 'frameClasses()',
    '[style.top.px]': 'top()',
    '[style.left.px]': 'left()',
    '[style.width.px]': 'width()',
    '[style.height.px]': 'height()',
  },
})
export class EliminationTreeBoxComponent implements OnChanges {
  readonly matchId = input.required<MatchId>();
  readonly quickEntry = input.required<boolean>();
  readonly top = input.required<number>();
  readonly left = input.required<number>();
  readonly width = input.required<number>();
  readonly height = input.required<number>();
  readonly clickable = input.required<boolean>();
  readonly mirrored = input.required<boolean>();
  readonly showUnannouncedCourts = input(false);
  readonly numberBadge = input<string>();
  readonly sourceBadges = input<readonly [string, string]>();

  private readonly streams = inject(TournamentProvider).streams;
  private readonly log = LoggerFactory.get('EliminationTreeBox');
  // Followed from the inputs' changes rather than an effect: a tree holds hundreds of boxes.
  private readonly live = signal<{ match: Match; courts: readonly Court[] } | undefined>(undefined);
  private following: Subscription | undefined;

  protected readonly match = computed(() => this.live()?.match);
  protected readonly state = computed(() => {
    const match = this.match();
    return match ? treeMatchState(match) : undefined;
  });
  private readonly courts = computed(() => this.live()?.courts ?? []);

  protected readonly sides = computed<BoxSide[]>(() => {
    const match = this.match();
    if (!match) return [];
    const bye = match.state === 'bye';
    return [0, 1].map((index) => {
      const entry = match.entries[index] ?? null;
      return {
        entry: sideHasEntry(entry) ? entry : null,
        bye: bye && !sideHasEntry(entry),
        winner: match.winner === index,
        looser: !bye && match.winner === 1 - index,
      };
    });
  });
  protected readonly result = computed(() => {
    const match = this.match();
    const state = this.state();
    if (!match || !state) return null;
    const names = this.courts().map((court) => court.name);
    return boxResult(match, state, this.quickEntry(), names, this.showUnannouncedCourts());
  });
  protected readonly frameClasses = computed(() => {
    const state = this.state();
    if (!state) return 'absent';
    return [
      state,
      this.clickable() ? 'clickable' : '',
      this.mirrored() ? 'mirrored' : '',
      this.numberBadge() || this.sourceBadges() ? 'badged' : '',
    ]
      .filter(Boolean)
      .join(' ');
  });

  constructor() {
    inject(DestroyRef).onDestroy(() => this.following?.unsubscribe());
  }

  ngOnChanges(changes: SimpleChanges): void {
    if (changes['matchId'] || changes['showUnannouncedCourts']) this.follow(this.matchId(), this.showUnannouncedCourts());
  }

  /** The match, and its courts while it may show them. */
  private follow(matchId: MatchId, showUnannounced: boolean): void {
    this.following?.unsubscribe();
    this.following = this.streams
      .matchById(matchId)
      .pipe(
        switchMap((match) =>
          showCourtOfMatch(treeMatchState(match), showUnannounced)
            ? this.streams.courtsByMatch(matchId).pipe(map((courts) => ({ match, courts })))
            : of({ match, courts: [] }),
        ),
      )
      .subscribe({
        next: (live) => this.live.set(live),
        error: (error: unknown) => this.log.error(`Match ${matchId} cannot be followed:`, error),
      });
  }
}


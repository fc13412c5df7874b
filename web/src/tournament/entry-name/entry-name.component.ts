import { ChangeDetectionStrategy, Component, computed, inject, input, untracked } from '@angular/core';
import { combineLatest, map, Observable, switchMap } from 'rxjs';

import type { DisciplineId, EntryId, Match, StageId } from '../../engine';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { EntryNameAlign, EntryNameId } from '../../ui-kit/tournament/entry-name-component';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import { followQuery } from '../../ui-kit/tournament/follow-query';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { EntryMenuOpener } from './entry-menu-opener';
import { payingPlayerIds, PrintedEntry, printedEntries } from './entry-name-parts';

interface UnpaidQuery {
  players: EntryId[];
  disciplineId: DisciplineId | undefined;
  enabled: boolean;
}

/**
 * The main window's entry name: the names with their state (paused, removed, unpaid, marked) that open the
 * entry's menu on a click.
 */
@Component({
  selector: 'app-entry-name',
  imports: [IconComponent],
  templateUrl: './entry-name.component.html',
  styleUrl: './entry-name.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { class: 'entry-names', '[class.vertical]': 'vertical()', '[class.right]': "align() === 'right'" },
})
export class AppEntryNameComponent {
  readonly entryId = input.required<EntryNameId>();
  readonly vertical = input(false);
  readonly align = input<EntryNameAlign>('left');
  readonly interactive = input(true);
  readonly match = input<Match>();
  readonly disciplineId = input<DisciplineId>();
  readonly numReannouncements = input<number>();
  readonly entryFeeEnabled = input(false);
  readonly preRegistration = input(false);
  readonly checkIn = input(false);

  private readonly entryNames = inject(EntryNameService);
  private readonly provider = inject(TournamentProvider);
  private readonly menu = inject(EntryMenuOpener);

  // The service's live values for these ids; its subscriptions may answer at once, outside this computation.
  private readonly live = computed(() => {
    const ids = this.entryId();
    return untracked(() => this.entryNames.getEntriesSignalsFromIds(ids));
  });
  private readonly log = LoggerFactory.get('AppEntryName');
  // No subscription at all without a match: a list of thousands of names stays light.
  private readonly matchDisciplines = followQuery<StageId, DisciplineId[]>(
    () => this.match()?.stageId,
    (stageId) => this.provider.streams.disciplineIdsByStage(stageId),
    [],
    this.log,
  );
  /** The given discipline, else those of the match's stage. */
  readonly disciplinesInView = computed<DisciplineId[]>(() => {
    const given = this.disciplineId();
    return given ? [given] : this.matchDisciplines();
  });
  protected readonly printed = computed<PrintedEntry[]>(() =>
    printedEntries(this.live().entries(), this.live().assignments(), this.disciplinesInView()),
  );
  private readonly unpaidQuery = computed<UnpaidQuery>(
    () => ({ players: payingPlayerIds(this.live().entries()), disciplineId: this.disciplineId(), enabled: this.entryFeeEnabled() }),
    { equal: (a, b) => a.enabled === b.enabled && a.disciplineId === b.disciplineId && a.players.join() === b.players.join() },
  );
  protected readonly unpaid = followQuery<UnpaidQuery, Set<EntryId>>(
    () => {
      const query = this.unpaidQuery();
      return query.enabled && query.players.length > 0 ? query : undefined;
    },
    (query) => this.unpaid$(query),
    new Set<EntryId>(),
    this.log,
  );

  protected openMenu(event: MouseEvent, printed: PrintedEntry): void {
    if (!this.interactive()) return;
    event.preventDefault();
    event.stopPropagation();
    this.menu.open(event, {
      entryId: printed.entry._id,
      match: this.match(),
      disciplineId: this.disciplinesInView()[0],
      numReannouncements: this.numReannouncements() ?? 0,
      entryFeeEnabled: this.entryFeeEnabled(),
      removed: printed.removed,
      assignments: this.live().assignments().filter((assignment) => assignment.entryId === printed.entry._id),
      checkInMode: this.checkIn() || this.preRegistration(),
      preRegistration: this.preRegistration(),
    });
  }

  private unpaid$({ players, disciplineId }: UnpaidQuery): Observable<Set<EntryId>> {
    const streams = this.provider.streams;
    return this.provider.currentTournamentId$.pipe(
      switchMap((tournamentId) =>
        combineLatest(
          players.map((player) =>
            disciplineId ? streams.isDisciplineUnpaid(player, disciplineId) : streams.hasUnPaidDisciplines(tournamentId, player),
          ),
        ),
      ),
      map((flags) => new Set(players.filter((_, at) => flags[at]))),
    );
  }
}

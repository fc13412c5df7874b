import { type CdkDragDrop, CdkDrag, CdkDropList } from '@angular/cdk/drag-drop';
import { computed, Directive, effect, ErrorHandler, inject, input, linkedSignal, output, signal, untracked } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { combineLatest, map, type Observable, of, switchMap } from 'rxjs';

import { TournamentService } from '../../data/tournament/tournament.service';
import type { Discipline } from '../../engine';
import { CounterBadgeComponent } from '../../ui-kit/badges/counter-badge.component';
import { TabComponent, TabsComponent } from '../../ui-kit/tabs/tabs.component';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import { CheckInBucketLegendComponent } from './check-in-bucket-legend.component';
import { CheckInEntryListItemComponent } from './check-in-entry-list-item.component';
import { droppedOrder } from './entry-list-rules';
import type { RegistrationRemoval } from './registration';

export const ENTRY_LIST_IMPORTS = [
  CdkDrag,
  CdkDropList,
  CheckInBucketLegendComponent,
  CheckInEntryListItemComponent,
  CounterBadgeComponent,
  TabComponent,
  TabsComponent,
];

export const ENTRY_LIST_TEMPLATE = `
  <h2>
    {{ headline | translate }}
    @if (disciplines().length <= 1) {
      <qor-counter-badge class="count" [value]="counter()" />
    }
  </h2>
  @if (disciplines().length > 1) {
    <qor-tabs class="discipline-tabs" tabStyle="colorful" [selectedIndex]="tab()" (selectedIndexChange)="tab.set($event)">
      <qor-tab class="all-tab">{{ 'COMMON-ALL' | translate }} <qor-counter-badge [value]="tabCounts()[0]" /></qor-tab>
      @for (discipline of disciplines(); track discipline._id; let at = $index) {
        <qor-tab class="discipline-tab" [attr.data-discipline]="discipline.shortName">
          [{{ discipline.shortName }}] <qor-counter-badge [value]="tabCounts()[at + 1]" />
        </qor-tab>
      }
    </qor-tabs>
  }
  <div class="rows" cdkDropList [cdkDropListDisabled]="!discipline()" (cdkDropListDropped)="dropped($event)">
    @for (entryId of shownRows(); track entryId; let i = $index) {
      <app-check-in-entry-list-item
        class="row"
        cdkDrag
        [entryId]="entryId"
        [disciplineId]="discipline()?._id"
        [stage]="stage()"
        [index]="rows().length - i - 1"
        [preRegistration]="preRegistration"
        [preRegistrationLimit]="limit()"
        [entryFeeEnabled]="entryFeeEnabled()"
        [tournamentState]="tournamentState()"
        (remove)="removeEntry.emit({ entryId: $event, disciplineId: discipline()?._id })"
      />
    }
  </div>
  @if (discipline() && stage() && hasBuckets()) {
    <app-check-in-bucket-legend [disciplineId]="discipline()!._id" [stage]="stage()!" [isPreRegistration]="preRegistration" />
  }
`;

export const ENTRY_LIST_STYLES = `
  :host {
    display: block;
  }

  h2 {
    display: flex;
    align-items: center;
    gap: 8px;
  }

  .discipline-tabs {
    overflow-x: auto;
  }

  .row.cdk-drag-preview {
    background: var(--background-bg-cards, #fff);
    box-shadow: var(--shadow-overlay);
  }

  .row.cdk-drag-placeholder {
    opacity: 0.3;
  }
`;

/** Rows put into the page at once, then with each frame: a long list shows its top without waiting for the rest. */
const FIRST_ROWS = 60;
const ROWS_PER_FRAME = 120;

/**
 * What both entry lists share: the "All" tab and one per discipline (one discipline is always shown alone), the
 * rows newest first numbered from the bottom, dragging on a discipline tab saved oldest first.
 */
@Directive()
export abstract class EntryList {
  readonly entryFeeEnabled = input(false);
  readonly removeEntry = output<RegistrationRemoval>();

  abstract readonly headline: string;
  abstract readonly preRegistration: boolean;
  protected abstract allIds(tournamentId: string): Observable<string[]>;
  protected abstract allCount(tournamentId: string): Observable<number>;
  protected abstract disciplineIds(disciplineId: string): Observable<string[]>;
  protected abstract disciplineCount(disciplineId: string): Observable<number>;
  protected abstract saveOrder(entryIds: string[], disciplineId: string): Promise<void>;

  protected readonly tournaments = inject(TournamentService);
  private readonly errors = inject(ErrorHandler);
  private readonly names = inject(EntryNameService);
  private readonly id = this.tournaments.tournamentId;
  protected readonly tab = signal(0);
  protected readonly tournamentState = toSignal(this.tournaments.streams.tournamentState(this.id), { initialValue: 'planned' });
  protected readonly disciplines = toSignal(this.tournaments.streams.disciplines(this.id), { initialValue: [] as Discipline[] });
  protected readonly discipline = computed<Discipline | undefined>(() => {
    const disciplines = this.disciplines();
    return disciplines.length === 1 ? disciplines[0] : disciplines[this.tab() - 1];
  });
  protected readonly stage = toSignal(
    toObservable(this.discipline).pipe(
      switchMap((discipline) => (discipline ? this.tournaments.streams.latestStageByDiscipline(discipline._id) : of(undefined))),
    ),
  );
  protected readonly hasBuckets = computed(() => ((this.stage()?.options.bucketCategories ?? []) as unknown[]).length > 0);
  // The order shown while a drop is on its way to the store.
  private readonly dropShown = signal<string[] | undefined>(undefined);
  private readonly streamed = toSignal(
    toObservable(this.discipline).pipe(
      switchMap((discipline) => (discipline ? this.disciplineIds(discipline._id) : this.allIds(this.id))),
      map((ids) => [...ids].reverse()),
    ),
    { initialValue: [] as string[] },
  );
  protected readonly rows = computed(() => {
    const ids = this.dropShown() ?? this.streamed();
    // Before the rows ask for their names one by one.
    untracked(() => this.names.followEntries(ids));
    return ids;
  });
  protected readonly tabCounts = toSignal(
    toObservable(this.disciplines).pipe(
      switchMap((disciplines) => {
        const counts: Observable<number>[] = disciplines.map((discipline) => this.disciplineCount(discipline._id));
        return combineLatest([this.allCount(this.id), ...counts] as Observable<number>[]);
      }),
    ),
    { initialValue: [] as number[] },
  );
  protected readonly limit = computed(() =>
    this.preRegistration ? (this.discipline()?.preRegistrationLimit ?? Number.MAX_SAFE_INTEGER) : Number.MAX_SAFE_INTEGER,
  );
  protected readonly counter = computed<string | number>(() => this.rows().length);
  // The rows in the page are the top of the list, so a drop's indexes are those of the whole list. Another tab
  // starts again from its top.
  private readonly disciplineId = computed(() => this.discipline()?._id);
  private readonly rendered = linkedSignal({ source: this.disciplineId, computation: () => FIRST_ROWS });
  protected readonly shownRows = computed(() => {
    const rows = this.rows();
    return rows.length > this.rendered() ? rows.slice(0, this.rendered()) : rows;
  });

  constructor() {
    effect((onCleanup) => {
      if (this.rows().length <= this.rendered()) return;
      const frame = requestAnimationFrame(() => this.rendered.update((count) => count + ROWS_PER_FRAME));
      onCleanup(() => cancelAnimationFrame(frame));
    });
  }

  protected async dropped(event: CdkDragDrop<unknown>): Promise<void> {
    const discipline = this.discipline();
    if (!discipline || event.previousIndex === event.currentIndex) return;
    const { shown, saved } = droppedOrder(this.rows(), event.previousIndex, event.currentIndex);
    this.dropShown.set(shown);
    try {
      await this.saveOrder(saved, discipline._id);
    } catch (error) {
      this.errors.handleError(error);
    } finally {
      this.dropShown.set(undefined);
    }
  }
}

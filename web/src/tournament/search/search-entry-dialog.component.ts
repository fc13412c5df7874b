import { DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, DestroyRef, inject, signal, viewChild } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { of, switchMap } from 'rxjs';

import type { ActiveMatch, DisciplineId, Entry, Stage } from '../../engine';
import { SearchController } from '../../search/search-controller';
import { SearchFieldComponent, SearchFieldSelection } from '../../search/search-field.component';
import { CardComponent } from '../../ui-kit/layout/card.component';
import { TabComponent, TabsComponent } from '../../ui-kit/tabs/tabs.component';
import { EntryNamePlaceholderComponent } from '../../ui-kit/tournament/entry-name-placeholder.component';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { ActiveMatchRowComponent } from '../matches/active/active-match-row.component';
import { NextMatchesRowComponent } from '../matches/active/next-matches-row.component';
import { PreviousMatchesRowComponent } from '../matches/active/previous-matches-row.component';
import { entryMatchesInStage, entryStandingsInStage, keptTabIndex, placeText, standingsCells, tournamentEntrySource } from './entry-search-data';

// The field takes the focus once the dialog is drawn and again once its opening animation has ended.
const FOCUS_DELAYS_MS = [10, 500];

/** The participant search: find any entry of the tournament, then see its courts, disciplines, standings and matches. */
@Component({
  selector: 'app-search-entry-dialog',
  imports: [
    ActiveMatchRowComponent,
    CardComponent,
    EntryNamePlaceholderComponent,
    NextMatchesRowComponent,
    PreviousMatchesRowComponent,
    SearchFieldComponent,
    TabComponent,
    TabsComponent,
    TranslatePipe,
  ],
  templateUrl: './search-entry-dialog.component.html',
  styleUrl: './search-entry-dialog.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SearchEntryDialogComponent {
  protected readonly dialogRef = inject(DialogRef);
  private readonly provider = inject(TournamentProvider);
  private readonly names = inject(EntryNameService);
  private readonly field = viewChild(SearchFieldComponent);

  protected readonly view = signal<'search' | 'search-details'>('search');
  protected readonly controller = new SearchController({ showPanelWhenEmptyQuery: false });
  protected readonly entry = signal<Entry | undefined>(undefined);
  protected readonly title = computed(() => {
    const entry = this.entry();
    return entry ? this.names.getStringFromEntryInstant(entry) : '';
  });

  protected readonly disciplines = computed<DisciplineId[]>(() => {
    const entry = this.entry();
    if (!entry) return [];
    const reader = this.provider.reader;
    const assigned = new Set(reader.assignmentsByEntryIds(reader.tournamentId(), [entry._id]).map((a) => a.disciplineId));
    return reader.disciplinesByTournament(reader.tournamentId()).filter((d) => assigned.has(d._id)).map((d) => d._id);
  });
  protected readonly disciplineTab = signal(0);
  protected readonly disciplineId = computed(() => this.disciplines()[keptTabIndex(this.disciplineTab(), this.disciplines().length)]);
  protected readonly stages = toSignal(
    toObservable(this.disciplineId).pipe(switchMap((id) => (id ? this.provider.streams.stagesByDiscipline(id) : of<Stage[]>([])))),
    { initialValue: [] },
  );
  /** Starts on the last stage; keeps its place when stages come or go. */
  protected readonly standingsTab = signal(Number.MAX_SAFE_INTEGER);
  protected readonly standingsStage = computed(() => this.stages()[keptTabIndex(this.standingsTab(), this.stages().length)]);
  protected readonly standings = computed(() => {
    const entry = this.entry();
    const stage = this.standingsStage();
    if (!entry || !stage) return undefined;
    const row = entryStandingsInStage(this.provider.reader, entry._id, stage._id);
    return row && { row, place: placeText(row), cells: standingsCells(row, stage) };
  });
  /** The entry's matches on a court now; a player's include his team's. */
  protected readonly activeMatches = toSignal(
    toObservable(this.entry).pipe(switchMap((entry) => (entry ? this.provider.streams.activeMatchesByEntry(entry._id) : of<ActiveMatch[]>([])))),
    { initialValue: [] },
  );
  protected readonly stageMatches = computed(() => {
    const entry = this.entry();
    const stage = this.standingsStage();
    return entry && stage ? entryMatchesInStage(this.provider.reader, entry._id, stage._id) : { next: [], previous: [] };
  });
  protected readonly tournamentId = computed(() => this.provider.reader.tournamentId());
  protected readonly keptTabIndex = keptTabIndex;

  constructor() {
    const reader = this.provider.reader;
    this.controller.setSources([tournamentEntrySource(reader, (entry) => this.names.getStringFromEntryInstant(entry))]);
    const timers = FOCUS_DELAYS_MS.map((delay) => setTimeout(() => this.field()?.focus(), delay));
    inject(DestroyRef).onDestroy(() => timers.forEach(clearTimeout));
  }

  protected chosen({ item }: SearchFieldSelection): void {
    const entry = this.provider.reader.entryOrNullById(item.id);
    if (!entry) return;
    this.entry.set(entry);
    this.view.set('search-details');
  }

  protected besideField(event: MouseEvent): void {
    if (event.target === event.currentTarget) this.dialogRef.close();
  }

  protected disciplineName(id: DisciplineId): string {
    const discipline = this.provider.reader.disciplineOrNullById(id);
    return discipline ? `[${discipline.shortName}] ${discipline.name}` : '';
  }

  protected showStandings(index: number): void {
    this.standingsTab.set(index);
  }
}

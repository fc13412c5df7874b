import { Dialog, DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, effect, inject, signal, untracked } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';
import { firstValueFrom } from 'rxjs';

import { PlayerDbLoaderService } from '../../../data/players/player-db-loader.service';
import { TournamentService } from '../../../data/tournament/tournament.service';
import { UserSettingsService } from '../../../data/user-db/user-settings.service';
import type { Entry } from '../../../engine';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { ButtonComponent } from '../../../ui-kit/buttons/button.component';
import { IconButtonComponent } from '../../../ui-kit/buttons/icon-button.component';
import { IconComponent } from '../../../ui-kit/buttons/icon.component';
import { MarkdownComponent } from '../../../ui-kit/content/markdown.component';
import { DialogActionsComponent } from '../../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../../ui-kit/dialogs/dialog.component';
import { CheckboxComponent } from '../../../ui-kit/forms/checkbox.component';
import { type SelectOption, SelectComponent } from '../../../ui-kit/forms/select.component';
import { TextareaComponent } from '../../../ui-kit/forms/textarea.component';
import { TabComponent, TabsComponent } from '../../../ui-kit/tabs/tabs.component';
import { CsvColumnMappingComponent } from './csv-column-mapping.component';
import { ImportInputError } from './import-limits';
import { ImportReviewTableComponent, type ImportPlayerLinked, type ImportPlayerUnlinked } from './import-review-table.component';
import type { ColumnMapping, ImportEntryRow, ParsedCsvTable } from './import-rows';
import { importTarget, type ImportTargetView, teamSizeOf } from './import-target';
import type { PlayerLink } from './link-import-player';
import { mapsAName } from './mapping-values';
import { playerAliasIds } from './player-alias-ids';
import { buildPlayerDbIndex, EMPTY_PLAYER_DB_INDEX } from './player-db-index';
import { readImportFile, readImportText } from './read-import';
import { canImport, checkRows, importUnits, linkRows, manualLinkKey, TypedNameIds, withIncludes } from './review-rows';
import { rowsFromCsv } from './rows-from-csv';

export interface ImportEntriesDialogData {
  target: ImportTargetView;
}

/** What the dialog gives back: one list of entries per imported row, for one discipline. */
export interface ImportEntriesResult {
  target: ImportTargetView;
  disciplineId: string;
  units: Entry[][];
}

type Step = 'input' | 'mapping' | 'review';
const TEXT_TAB = 0;
const CSV_TAB = 1;

interface LoadedFile {
  name: string;
  table: ParsedCsvTable;
}

/** Entries from pasted text or a CSV file: input, column mapping, review of the links and issues. */
@Component({
  selector: 'app-import-entries-dialog',
  imports: [
    ButtonComponent,
    CheckboxComponent,
    CsvColumnMappingComponent,
    DialogActionsComponent,
    DialogComponent,
    DialogContentComponent,
    DialogHeaderComponent,
    FormsModule,
    IconButtonComponent,
    IconComponent,
    ImportReviewTableComponent,
    MarkdownComponent,
    SelectComponent,
    TabComponent,
    TabsComponent,
    TextareaComponent,
    TranslatePipe,
  ],
  template: `
    <qor-dialog>
      <qor-dialog-header title="CHECK_IN-IMPORT_DIALOG-HEADLINE" [subtitle]="'COMMON-TOURNAMENT_STATE-' + data.target" (close)="dialogRef.close()" />
      <qor-dialog-content>
        @switch (step()) {
          @case ('input') {
            <qor-tabs class="input-tabs" tabStyle="colorful" alignment="center" [selectedIndex]="tab()" (selectedIndexChange)="tab.set($event)">
              <qor-tab class="text-tab">{{ 'CHECK_IN-IMPORT_DIALOG-TAB-TEXT' | translate }}</qor-tab>
              <qor-tab class="csv-tab">{{ 'CHECK_IN-IMPORT_DIALOG-TAB-CSV' | translate }}</qor-tab>
            </qor-tabs>
            @if (tab() === 0) {
              <qor-markdown class="explanation" text="CHECK_IN-IMPORT_DIALOG-INPUT_EXPLANATION" />
              <qor-textarea class="wide text-input" placeholder="CHECK_IN-IMPORT_DIALOG-TEXTAREA_PLACEHOLDER" [minRows]="8" [maxRows]="12" [ngModel]="text()" (ngModelChange)="typed($event)" />
            } @else {
              <qor-markdown class="explanation" text="CHECK_IN-IMPORT_DIALOG-CSV_EXPLANATION" />
              @if (file(); as loaded) {
                <div class="file-chip">
                  <qor-icon icon="csv" />
                  <span class="file-name">{{ loaded.name }}</span>
                  <qor-icon-button class="remove-file" icon="close" size="small" [attr.title]="'CHECK_IN-IMPORT_DIALOG_BTN-REMOVE_FILE' | translate" (click)="forgetFile()" />
                </div>
              } @else {
                <div
                  class="drop-zone"
                  tabindex="0"
                  role="button"
                  (click)="chooser.click()"
                  (keydown.enter)="chooser.click()"
                  (dragover)="$event.preventDefault()"
                  (drop)="dropped($event)"
                >
                  <qor-icon icon="upload_file" />
                  <span>{{ 'CHECK_IN-IMPORT_DIALOG-DROP_ZONE' | translate }}</span>
                </div>
              }
            }
            @if (error(); as key) {
              <div class="input-error" role="alert"><qor-icon icon="error" /><span class="text">{{ key | translate }}</span></div>
            }
            <qor-checkbox
              class="link-db"
              label="CHECK_IN-IMPORT_DIALOG-LINK_DB_CHECKBOX"
              [explanation]="hasDatabases() ? 'CHECK_IN-IMPORT_DIALOG-LINK_DB_EXPLANATION' : 'CHECK_IN-IMPORT_DIALOG-LINK_DB_DISABLED'"
              [ngModel]="linkDb()"
              [disabled]="!hasDatabases()"
              (ngModelChange)="linkDb.set($event)"
            />
          }
          @case ('mapping') {
            @if (file(); as loaded) {
              <app-csv-column-mapping
                [table]="loaded.table"
                [mapping]="mapping()"
                [hasHeader]="hasHeader()"
                [numPlayersPerTeam]="offeredPlayers()"
                (mappingChange)="mapping.set($event)"
                (hasHeaderChange)="hasHeader.set($event)"
              />
            }
          }
          @case ('review') {
            @if (disciplineOptions().length > 1) {
              <qor-select
                class="discipline"
                label="CHECK_IN-IMPORT_DIALOG-DISCIPLINE_LABEL"
                [placeholder]="'CHECK_IN-IMPORT_DIALOG-DISCIPLINE_PLACEHOLDER' | translate"
                [options]="disciplineOptions()"
                [ngModel]="disciplineId()"
                (ngModelChange)="disciplineId.set($event)"
              />
            }
            @if (linkDb() && players().length === 0) {
              <div class="db-loading"><qor-icon icon="hourglass_empty" />{{ 'CHECK_IN-IMPORT_DIALOG-DB_LOADING' | translate }}</div>
            }
            @if (discipline(); as chosen) {
              <app-import-review-table
                [rows]="reviewed()"
                [entryType]="chosen.entryType"
                (includeToggled)="toggle($event)"
                (playerLinked)="linked($event)"
                (playerUnlinked)="unlinked($event)"
              />
            } @else {
              <p class="select-discipline">{{ 'CHECK_IN-IMPORT_DIALOG-SELECT_DISCIPLINE_HINT' | translate }}</p>
            }
          }
        }
        <input #chooser class="chooser" type="file" accept=".csv,.txt,.tsv" hidden (change)="chosen(chooser)" />
      </qor-dialog-content>
      <qor-dialog-actions>
        <qor-button class="cancel" label="COMMON-BTN-CANCEL" (click)="dialogRef.close()" />
        @if (step() !== 'input') {
          <qor-button class="back" label="COMMON-BTN-BACK" (click)="back()" />
        }
        <qor-button
          class="next"
          appearance="primary"
          [label]="step() === 'review' ? 'CHECK_IN-IMPORT_DIALOG_BTN-IMPORT' : 'COMMON-BTN-NEXT'"
          [disabled]="!canContinue()"
          (click)="next()"
        />
      </qor-dialog-actions>
    </qor-dialog>
  `,
  styles: `
    qor-dialog-content { display: flex; flex-direction: column; gap: 16px; }
    .drop-zone, .file-chip { display: flex; align-items: center; gap: 8px; }
    .drop-zone { justify-content: center; padding: 32px; border: 2px dashed var(--foreground-fg-muted-lighter, #bbb); border-radius: 8px; cursor: pointer; }
    .drop-zone qor-icon { font-size: 32px; }
    .file-chip { align-self: flex-start; padding: 4px 8px; border-radius: 16px; background: var(--accent-primary-light, #e8eefc); }
    .input-error { display: flex; align-items: center; gap: 6px; color: var(--status-error, #c62828); }
    .db-loading { display: flex; align-items: center; gap: 6px; color: var(--foreground-fg-muted); }
  `,
  host: { '[attr.data-step]': 'step()' },
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ImportEntriesDialogComponent {
  protected readonly dialogRef = inject<DialogRef<ImportEntriesResult>>(DialogRef);
  protected readonly data = inject<ImportEntriesDialogData>(DIALOG_DATA);
  private readonly tournaments = inject(TournamentService);
  private readonly loader = inject(PlayerDbLoaderService);
  private readonly settings = inject(UserSettingsService);
  private readonly log = LoggerFactory.get('ImportEntriesDialog');

  protected readonly step = signal<Step>('input');
  protected readonly tab = signal(TEXT_TAB);
  protected readonly text = signal('');
  protected readonly file = signal<LoadedFile | undefined>(undefined);
  protected readonly mapping = signal<ColumnMapping[]>([]);
  protected readonly hasHeader = signal(false);
  protected readonly error = signal<string | undefined>(undefined);
  private readonly rows = signal<ImportEntryRow[]>([]);
  private readonly manualLinks = signal<ReadonlyMap<string, PlayerLink>>(new Map());
  private readonly includeChoices = signal<ReadonlyMap<string, boolean>>(new Map());

  protected readonly hasDatabases = computed(() => this.settings.enabledPlayerDBs().length > 0);
  protected readonly linkDb = signal(false);
  protected readonly players = toSignal(this.loader.players$, { initialValue: [] });
  private readonly index = computed(() => {
    const players = this.hasDatabases() ? this.players() : [];
    return players.length === 0 ? EMPTY_PLAYER_DB_INDEX : buildPlayerDbIndex(players, (player) => playerAliasIds(this.loader, player));
  });

  protected readonly disciplines = toSignal(this.tournaments.streams.disciplines(this.tournaments.tournamentId), {
    initialValue: this.tournaments.reader.disciplinesByTournament(this.tournaments.tournamentId),
  });
  protected readonly disciplineOptions = computed<SelectOption<string>[]>(() => this.disciplines().map((d) => ({ value: d._id, label: d.name })));
  protected readonly disciplineId = signal<string | undefined>(undefined);
  protected readonly discipline = computed(() => this.disciplines().find((d) => d._id === this.disciplineId()));
  protected readonly offeredPlayers = computed(() => {
    const { reader } = this.tournaments;
    const chosen = this.discipline();
    if (chosen) return teamSizeOf(reader, chosen);
    return Math.max(2, ...this.disciplines().map((discipline) => teamSizeOf(reader, discipline)));
  });

  private readonly typedIds = new TypedNameIds();
  protected readonly reviewed = computed(() => {
    const linked = linkRows(this.rows(), this.index(), this.linkDb(), this.manualLinks());
    const discipline = this.discipline();
    if (!discipline) return withIncludes(linked.map((row) => ({ ...row, issues: [], blocking: false, entries: [] })), new Map());
    return withIncludes(checkRows(linked, importTarget(this.tournaments.reader, discipline, this.data.target), this.typedIds), this.includeChoices());
  });

  protected readonly canContinue = computed(() => {
    switch (this.step()) {
      case 'input':
        return this.tab() === CSV_TAB ? this.file() !== undefined : this.text().trim() !== '';
      case 'mapping':
        return mapsAName(this.mapping());
      case 'review':
        return this.discipline() !== undefined && canImport(this.reviewed());
    }
  });

  constructor() {
    this.loader.load().catch((error: unknown) => this.log.error('Error loading player databases', error));
    // Linking follows whether the user has databases at all.
    effect(() => {
      const has = this.hasDatabases();
      untracked(() => this.linkDb.set(has));
    });
    effect(() => {
      const disciplines = this.disciplines();
      if (disciplines.length === 1) untracked(() => this.disciplineId.set(disciplines[0]._id));
    });
  }

  protected typed(text: string): void {
    this.text.set(text);
    this.error.set(undefined);
  }

  protected dropped(event: DragEvent): void {
    event.preventDefault();
    const file = event.dataTransfer?.files[0];
    if (file) void this.load(file);
  }

  protected chosen(chooser: HTMLInputElement): void {
    const file = chooser.files?.[0];
    // Reset, so that choosing the same file again is a change.
    chooser.value = '';
    if (file) void this.load(file);
  }

  private async load(file: File): Promise<void> {
    this.error.set(undefined);
    try {
      const table = readImportFile(new Uint8Array(await file.arrayBuffer()));
      this.file.set({ name: file.name, table });
      this.mapping.set(table.suggestedMapping);
      this.hasHeader.set(table.headerDetected);
      this.step.set('mapping');
    } catch (error) {
      this.refused(error, file.name);
    }
  }

  private refused(error: unknown, fileName?: string): void {
    if (!(error instanceof ImportInputError)) throw error;
    if (error.code === 'NO_ROWS' && fileName !== undefined) this.log.warn(`No rows found in file ${fileName}`);
    else this.log.warn(`Import input refused (${error.code})${fileName === undefined ? '' : ` in file ${fileName}`}`);
    this.error.set(error.textKey);
  }

  protected forgetFile(): void {
    this.file.set(undefined);
    this.mapping.set([]);
    this.hasHeader.set(false);
  }

  protected next(): void {
    if (!this.canContinue()) return;
    switch (this.step()) {
      case 'input':
        if (this.tab() === CSV_TAB) this.step.set('mapping');
        else this.toReviewFromText();
        return;
      case 'mapping': {
        const loaded = this.file();
        if (loaded) this.toReview(rowsFromCsv(loaded.table, this.mapping(), this.hasHeader()));
        return;
      }
      case 'review': {
        const disciplineId = this.disciplineId();
        if (disciplineId) this.dialogRef.close({ target: this.data.target, disciplineId, units: importUnits(this.reviewed()) });
      }
    }
  }

  private toReviewFromText(): void {
    try {
      this.toReview(readImportText(this.text()));
    } catch (error) {
      this.refused(error);
    }
  }

  private toReview(rows: ImportEntryRow[]): void {
    this.manualLinks.set(new Map());
    this.includeChoices.set(new Map());
    this.rows.set(rows);
    this.step.set('review');
  }

  protected back(): void {
    if (this.step() === 'review' && this.tab() === CSV_TAB && this.file()) this.step.set('mapping');
    else this.step.set('input');
  }

  protected toggle(rowKey: string): void {
    const shown = this.reviewed().find((row) => row.key === rowKey)?.include ?? false;
    this.includeChoices.update((choices) => new Map(choices).set(rowKey, !shown));
  }

  protected linked({ rowKey, playerIndex, player }: ImportPlayerLinked): void {
    this.manualLinks.update((links) => new Map(links).set(manualLinkKey(rowKey, playerIndex), { state: 'linked', player, via: 'manual' }));
  }

  protected unlinked({ rowKey, playerIndex }: ImportPlayerUnlinked): void {
    this.manualLinks.update((links) => new Map(links).set(manualLinkKey(rowKey, playerIndex), { state: 'unlinked' }));
  }
}

export function openImportEntriesDialog(dialog: Dialog, target: ImportTargetView): Promise<ImportEntriesResult | undefined> {
  const ref = dialog.open<ImportEntriesResult, ImportEntriesDialogData>(ImportEntriesDialogComponent, {
    data: { target },
    width: 'min(720px, 90vw)',
  });
  return firstValueFrom(ref.closed);
}

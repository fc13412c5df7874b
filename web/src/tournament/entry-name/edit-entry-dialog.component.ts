import { Dialog, DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';
import { TranslatePipe, TranslateService } from '@ngx-translate/core';

import type { PlayerItem } from '../../data/players/player-item';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import type { DisciplineId, EntryId } from '../../engine';
import { NO_PARTNER_ID } from '../../engine/records/entries';
import { SearchAutocompleteComponent } from '../../search/search-autocomplete.component';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DialogActionsComponent } from '../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { TournamentManagerAccess } from '../tournament-manager-access';
import { checkEditRows, editRowsOf, playersInDisciplines } from './edit-entry-rows';
import { saveEntryEdit } from './save-entry-edit';

export interface EditEntryDialogData {
  entryId: EntryId;
  disciplineIds: DisciplineId[];
  preRegistration: boolean;
}

/** Replaces the players of an entry in its disciplines; nothing is written before "Save". */
@Component({
  selector: 'app-edit-entry-dialog',
  imports: [
    ButtonComponent,
    DialogActionsComponent,
    DialogComponent,
    DialogContentComponent,
    DialogHeaderComponent,
    SearchAutocompleteComponent,
    TranslatePipe,
  ],
  template: `
    <qor-dialog>
      <qor-dialog-header title="TOURNAMENT-DIALOG_TITLE-EDIT_ENTRY" (close)="dialogRef.close()" />
      <qor-dialog-content>
        @for (row of rows(); track $index; let place = $index) {
          <div class="row">
            <app-search-autocomplete
              [label]="'Player ' + (place + 1)"
              [value]="shownName(row)"
              [playerDbEnabled]="playerDbEnabled"
              [showNN]="data.preRegistration && rows().length > 1 && place === rows().length - 1"
              (entryChanged)="replace(place, $event)"
            />
            @if (errors()[place]; as error) {
              <div class="error">{{ error | translate }}</div>
            }
          </div>
        }
      </qor-dialog-content>
      <qor-dialog-actions>
        <qor-button class="reset" label="COMMON-BTN-RESET" appearance="tertiary" (click)="reset()" />
        <qor-button class="cancel" label="COMMON-BTN-CANCEL" (click)="dialogRef.close()" />
        <qor-button class="save" label="COMMON-BTN-SAVE" appearance="primary" [disabled]="hasErrors()" (click)="save()" />
      </qor-dialog-actions>
    </qor-dialog>
  `,
  styles: `
    .row {
      margin-bottom: 16px;
    }

    .error {
      margin-top: 4px;
      color: var(--accent-error);
      font-size: 12px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class EditEntryDialogComponent {
  protected readonly data = inject<EditEntryDialogData>(DIALOG_DATA);
  protected readonly dialogRef = inject<DialogRef<void>>(DialogRef);
  private readonly reader = inject(TournamentProvider).reader;
  private readonly managerAccess = inject(TournamentManagerAccess);
  private readonly translate = inject(TranslateService);
  private readonly initial = editRowsOf(this.reader.entryById(this.data.entryId), this.reader);
  private readonly context = {
    disciplineIds: this.data.disciplineIds,
    initialIds: new Set(this.initial.map((row) => row._id)),
    playersInDisciplines: playersInDisciplines(this.reader, this.data.disciplineIds),
  };

  protected readonly playerDbEnabled = this.offersPlayerDb();
  protected readonly rows = signal<PlayerItem[]>([...this.initial]);
  protected readonly errors = computed(() => checkEditRows(this.rows(), this.context));
  protected readonly hasErrors = computed(() => this.errors().some((error) => error !== undefined));
  private saving = false;

  protected shownName(row: PlayerItem): string {
    if (row._id === NO_PARTNER_ID) return this.translate.instant('COMMON-PRE_REGISTRATION_NO_PARTNER');
    return `${row.firstName} ${row.lastName}`.trim();
  }

  protected replace(place: number, item: PlayerItem): void {
    this.rows.update((rows) => rows.map((row, at) => (at === place ? item : row)));
  }

  protected reset(): void {
    this.rows.set([...this.initial]);
  }

  protected async save(): Promise<void> {
    if (this.saving || this.hasErrors() || this.data.disciplineIds.length === 0) return;
    this.saving = true;
    try {
      await saveEntryEdit(this.managerAccess.manager, this.reader, { ...this.data, initial: this.initial, rows: this.rows() });
      this.dialogRef.close();
    } finally {
      this.saving = false;
    }
  }

  private offersPlayerDb(): boolean {
    const [first] = this.data.disciplineIds;
    const settings = inject(UserSettingsService);
    return settings.enabledPlayerDBs().length > 0 && (!first || this.reader.entryTypeByDisciplineId(first) !== 'team_name');
  }
}

/** Opens the edit dialog, 824 pixels wide. */
export function openEditEntryDialog(dialog: Dialog, data: EditEntryDialogData): DialogRef<void> {
  return dialog.open<void, EditEntryDialogData>(EditEntryDialogComponent, { data, width: '824px', maxWidth: '100vw' });
}

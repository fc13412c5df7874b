import { Dialog, DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';

import type { Entry } from '../../engine';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { MarkdownComponent } from '../../ui-kit/content/markdown.component';
import { SpotlightDialogActionsComponent } from '../../ui-kit/dialogs/spotlight-dialog-slots.component';
import { SpotlightDialogComponent } from '../../ui-kit/dialogs/spotlight-dialog.component';
import { CheckboxComponent } from '../../ui-kit/forms/checkbox.component';
import { CardComponent } from '../../ui-kit/layout/card.component';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { TournamentManagerAccess } from '../tournament-manager-access';
import { deactivations, removeEntryRows } from './remove-entry-rows';

/** Removes an entry (and its members' own entries) from disciplines; deactivated ones stay ticked. */
@Component({
  selector: 'app-remove-entry-dialog',
  imports: [
    ButtonComponent,
    CardComponent,
    CheckboxComponent,
    FormsModule,
    MarkdownComponent,
    SpotlightDialogActionsComponent,
    SpotlightDialogComponent,
    TranslatePipe,
  ],
  template: `
    <qor-spotlight-dialog iconTone="danger" icon="warning" (closeClick)="dialogRef.close()">
      <h2>{{ 'TOURNAMENT-DIALOG_HEADLINE-REMOVE_ENTRY' | translate: { name: name } }}</h2>
      <qor-markdown text="TOURNAMENT-DIALOG_MESSAGE-REMOVE_ENTRY" [translateParams]="{ name: name }" />
      <qor-card>
        <table class="assignments">
          <thead>
            <tr>
              <th>{{ 'TOURNAMENT-REMOVE_ENTRY_DIALOG_TABLE_HEADER-DISCIPLINE' | translate }}</th>
              <th>{{ 'TOURNAMENT-REMOVE_ENTRY_DIALOG_TABLE_HEADER-PLAYER' | translate }}</th>
              <th></th>
            </tr>
          </thead>
          <tbody>
            @for (row of rows; track row.assignment._id) {
              <tr class="assignment-row" [class.deactivated]="row.disabled">
                <td>{{ disciplineName(row.assignment.disciplineId) }}</td>
                <td class="name">{{ names.getEntryNameString(row.assignment.entryId) }}</td>
                <td>
                  <qor-checkbox
                    [ngModel]="row.disabled || ticked().has(row.assignment._id)"
                    [disabled]="row.disabled"
                    (ngModelChange)="tick(row.assignment._id, $event)"
                  />
                </td>
              </tr>
            }
          </tbody>
        </table>
      </qor-card>
      <qor-spotlight-dialog-actions>
        <qor-button class="cancel" size="large" appearance="tertiary" label="COMMON-BTN-CANCEL" (click)="dialogRef.close()" />
        <qor-button class="remove" size="large" appearance="primary" color="error" label="COMMON-BTN-REMOVE" (click)="remove()" />
      </qor-spotlight-dialog-actions>
    </qor-spotlight-dialog>
  `,
  styles: `
    .assignments {
      width: 100%;
      border-collapse: collapse;
      text-align: left;
    }

    th,
    td {
      padding: 8px;
    }

    .deactivated .name {
      color: var(--foreground-fg-muted);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class RemoveEntryDialogComponent {
  private readonly entry = inject<Entry>(DIALOG_DATA);
  protected readonly dialogRef = inject<DialogRef<void>>(DialogRef);
  private readonly reader = inject(TournamentProvider).reader;
  private readonly managerAccess = inject(TournamentManagerAccess);
  protected readonly names = inject(EntryNameService);

  /** The names as a parameter: the Markdown escapes it, so a name is text only. */
  protected readonly name = this.names.getEntryNameString(this.entry._id);
  protected readonly rows = removeEntryRows(this.reader, this.entry);
  protected readonly ticked = signal<ReadonlySet<string>>(new Set());

  protected disciplineName(disciplineId: string): string {
    const discipline = this.reader.disciplineOrNullById(disciplineId);
    return discipline ? `[${discipline.shortName}] ${discipline.name}` : '';
  }

  protected tick(assignmentId: string, checked: boolean): void {
    this.ticked.update((ticked) => {
      const next = new Set(ticked);
      if (checked) next.add(assignmentId);
      else next.delete(assignmentId);
      return next;
    });
  }

  protected async remove(): Promise<void> {
    for (const [entryId, disciplines] of deactivations(this.rows, this.ticked())) {
      await this.managerAccess.manager.deactivateEntry(entryId, disciplines);
    }
    this.dialogRef.close();
  }
}

/** Opens the remove dialog for an entry. */
export function openRemoveEntryDialog(dialog: Dialog, entry: Entry): DialogRef<void> {
  return dialog.open<void, Entry>(RemoveEntryDialogComponent, { data: entry });
}

import { Dialog, DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';
import { firstValueFrom } from 'rxjs';

import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { SpotlightDialogActionsComponent } from '../../ui-kit/dialogs/spotlight-dialog-slots.component';
import { SpotlightDialogComponent } from '../../ui-kit/dialogs/spotlight-dialog.component';
import { CheckboxComponent } from '../../ui-kit/forms/checkbox.component';
import { CardComponent } from '../../ui-kit/layout/card.component';

/** One planned stage the dialog offers. */
export interface StartDisciplineRow {
  stageId: string;
  label: string;
}

/** Chooses which planned stages start; nothing is chosen at first. */
@Component({
  selector: 'app-start-disciplines-dialog',
  imports: [ButtonComponent, CardComponent, CheckboxComponent, FormsModule, SpotlightDialogActionsComponent, SpotlightDialogComponent, TranslatePipe],
  template: `
    <qor-spotlight-dialog icon="play_arrow" (closeClick)="dialogRef.close()">
      <h2>{{ 'CHECK_IN-START_DISCIPLINES_DIALOG_HEADLINE' | translate }}</h2>
      <p>{{ 'CHECK_IN-START_DISCIPLINES_DIALOG_HINT' | translate }}</p>
      <qor-card>
        <table class="stages">
          <thead>
            <tr>
              <th><qor-checkbox class="all" [ngModel]="allSelected()" (ngModelChange)="toggleAll()" /></th>
              <th>{{ 'CHECK_IN-START_DISCIPLINES_DIALOG_COL-DISCIPLINE' | translate }}</th>
            </tr>
          </thead>
          <tbody>
            @for (row of rows; track row.stageId) {
              <tr class="stage-row" [class.selected]="selected().has(row.stageId)" (click)="toggle(row.stageId)">
                <td><qor-checkbox [ngModel]="selected().has(row.stageId)" (click)="$event.stopPropagation(); toggle(row.stageId)" /></td>
                <td class="discipline">{{ row.label }}</td>
              </tr>
            }
          </tbody>
        </table>
      </qor-card>
      <qor-spotlight-dialog-actions>
        <qor-button class="cancel" size="large" appearance="tertiary" label="COMMON-BTN-CANCEL" (click)="dialogRef.close()" />
        <qor-button
          class="start"
          size="large"
          label="CHECK_IN-START_DISCIPLINES_DIALOG_BTN-START"
          [disabled]="selected().size === 0"
          (click)="start()"
        />
      </qor-spotlight-dialog-actions>
    </qor-spotlight-dialog>
  `,
  styles: `
    .stages {
      width: 100%;
      border-collapse: collapse;
      text-align: left;
    }

    th,
    td {
      padding: 8px;
    }

    .stage-row {
      cursor: pointer;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class StartDisciplinesDialogComponent {
  protected readonly rows = inject<readonly StartDisciplineRow[]>(DIALOG_DATA);
  protected readonly dialogRef = inject<DialogRef<string[]>>(DialogRef);
  protected readonly selected = signal<ReadonlySet<string>>(new Set());
  protected readonly allSelected = computed(() => this.rows.every((row) => this.selected().has(row.stageId)));

  protected toggle(stageId: string): void {
    this.selected.update((selected) => {
      const next = new Set(selected);
      if (!next.delete(stageId)) next.add(stageId);
      return next;
    });
  }

  protected toggleAll(): void {
    this.selected.set(this.allSelected() ? new Set() : new Set(this.rows.map((row) => row.stageId)));
  }

  protected start(): void {
    const chosen = this.rows.filter((row) => this.selected().has(row.stageId)).map((row) => row.stageId);
    this.dialogRef.close(chosen.length > 0 ? chosen : undefined);
  }
}

/** The chosen stage ids in row order; none when cancelled. */
export function chooseStagesToStart(dialog: Dialog, rows: readonly StartDisciplineRow[]): Promise<string[] | undefined> {
  const ref = dialog.open<string[], readonly StartDisciplineRow[]>(StartDisciplinesDialogComponent, { data: rows });
  return firstValueFrom(ref.closed);
}

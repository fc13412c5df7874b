import { Dialog, DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { CdkDrag, CdkDragDrop, CdkDragHandle, CdkDropList } from '@angular/cdk/drag-drop';
import { ChangeDetectionStrategy, Component, computed, DestroyRef, inject, signal } from '@angular/core';
import { ReactiveFormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';
import { BehaviorSubject } from 'rxjs';

import { AppConfigService } from '../../../config/app-config.service';
import type { StageId, StandingsConfig } from '../../../engine';
import { getSelectedColumns, listAllColumns } from '../../../engine/helpers/standings-columns';
import { ButtonComponent } from '../../../ui-kit/buttons/button.component';
import { IconButtonComponent } from '../../../ui-kit/buttons/icon-button.component';
import { IconComponent } from '../../../ui-kit/buttons/icon.component';
import { DialogActionsComponent } from '../../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../../ui-kit/dialogs/dialog.component';
import { CheckboxComponent } from '../../../ui-kit/forms/checkbox.component';
import { SelectComponent, SelectOption } from '../../../ui-kit/forms/select.component';
import { SwitcherComponent, SwitcherItem } from '../../../ui-kit/forms/switcher.component';
import { TabComponent, TabsComponent } from '../../../ui-kit/tabs/tabs.component';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { TournamentManagerAccess } from '../../tournament-manager-access';
import {
  addColumnRow,
  deleteColumnRow,
  fillStandingsSettings,
  moveColumnRow,
  nextFreeColumn,
  standingsConfigOf,
  standingsSettingsForm,
} from './standings-settings-form';
import { StandingsTableComponent } from './standings-table.component';

const DIRECTIONS: readonly SwitcherItem<StandingsConfig['direction']>[] = [
  { value: 'ltr', icon: 'format_textdirection_l_to_r' },
  { value: 'rtl', icon: 'format_textdirection_r_to_l' },
];

/**
 * Edits a stage's standings configuration (its data is the stage id): which columns the table shows and counts, in
 * which order and direction, and which entries it hides, with a live preview. Nothing is written before "Save".
 */
@Component({
  selector: 'app-standings-setting-dialog',
  imports: [
    ButtonComponent,
    CdkDrag,
    CdkDragHandle,
    CdkDropList,
    CheckboxComponent,
    DialogActionsComponent,
    DialogComponent,
    DialogContentComponent,
    DialogHeaderComponent,
    IconButtonComponent,
    IconComponent,
    ReactiveFormsModule,
    SelectComponent,
    StandingsTableComponent,
    SwitcherComponent,
    TabComponent,
    TabsComponent,
    TranslatePipe,
  ],
  templateUrl: './standings-settings-dialog.component.html',
  styleUrl: './standings-settings-dialog.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class StandingsSettingsDialogComponent {
  protected readonly stageId = inject<StageId>(DIALOG_DATA);
  private readonly dialogRef = inject<DialogRef<void>>(DialogRef);
  private readonly managerAccess = inject(TournamentManagerAccess);
  private readonly appConfig = inject(AppConfigService);
  private readonly stage = inject(TournamentProvider).reader.stageById(this.stageId);

  protected readonly directions = DIRECTIONS;
  protected readonly form = standingsSettingsForm();
  protected readonly tab = signal(0);
  protected readonly saving = signal(false);
  /** What the preview shows: the form's configuration after every change. */
  protected readonly config$ = new BehaviorSubject<StandingsConfig>(this.stage.standingsConfig);
  private readonly current = signal<StandingsConfig>(this.stage.standingsConfig);
  private readonly allColumns = listAllColumns(this.stage.tournamentMode, this.stage.options, []);

  /** Per row, every column; those another row holds cannot be chosen. */
  protected readonly rowOptions = computed(() => {
    const ids = this.current().columns.map((column) => column._id);
    return ids.map((_, row) =>
      this.allColumns.map<SelectOption<string>>((column) => ({
        value: column._id,
        label: `STANDINGS-LONG_${column._id}`,
        description: `STANDINGS-EXPLANATION_${column._id}`,
        disabled: ids.some((id, other) => other !== row && id === column._id),
      })),
    );
  });
  protected readonly canAdd = computed(() => {
    const used = new Set(this.current().columns.map((column) => column._id));
    return this.allColumns.some((column) => !used.has(column._id));
  });
  protected readonly canDelete = computed(() => this.current().columns.length > 1);

  constructor() {
    const changes = this.form.valueChanges.subscribe(() => {
      const config = standingsConfigOf(this.form);
      this.current.set(config);
      this.config$.next(config);
    });
    inject(DestroyRef).onDestroy(() => {
      changes.unsubscribe();
      this.config$.complete();
    });
    this.fill(this.stage.standingsConfig);
  }

  protected addColumn(): void {
    const all = listAllColumns(this.stage.tournamentMode, this.stage.options, this.current().columns);
    const column = nextFreeColumn(this.form, all);
    if (column) addColumnRow(this.form, column);
  }

  protected deleteColumn(index: number): void {
    deleteColumnRow(this.form, index);
  }

  protected dropped(event: CdkDragDrop<unknown>): void {
    moveColumnRow(this.form, event.previousIndex, event.currentIndex);
  }

  /** The mode's default configuration from the sport configuration. */
  protected reset(): void {
    const defaults = this.appConfig.getStandingsConfig(this.stage.tournamentMode);
    this.fill({ ...defaults, columns: defaults.columns.map(({ _id, sort, visible }) => ({ _id, sort, visible })) });
  }

  protected cancel(): void {
    this.dialogRef.close();
  }

  protected async save(): Promise<void> {
    if (this.saving()) return;
    this.saving.set(true);
    try {
      await this.managerAccess.manager.updateStandingsConfig(this.stageId, standingsConfigOf(this.form));
      this.dialogRef.close();
    } finally {
      this.saving.set(false);
    }
  }

  private fill(config: StandingsConfig): void {
    const selected = getSelectedColumns(this.stage.tournamentMode, this.stage.options, config.columns);
    fillStandingsSettings(this.form, config, selected);
  }
}

/** Opens the standings settings of a stage, 1,120 pixels wide and 95 % of the window high. */
export function openStandingsSettingsDialog(dialog: Dialog, stageId: StageId): DialogRef<void> {
  return dialog.open<void, StageId>(StandingsSettingsDialogComponent, {
    data: stageId,
    width: '1120px',
    maxWidth: '100vw',
    height: '95vh',
  });
}

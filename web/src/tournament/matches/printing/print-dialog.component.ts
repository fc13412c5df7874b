import { Dialog, DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { TranslatePipe, TranslateService } from '@ngx-translate/core';

import { TournamentService } from '../../../data/tournament/tournament.service';
import { ButtonComponent } from '../../../ui-kit/buttons/button.component';
import { DialogActionsComponent } from '../../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../../ui-kit/dialogs/dialog.component';
import { CheckboxComponent } from '../../../ui-kit/forms/checkbox.component';
import { SelectComponent } from '../../../ui-kit/forms/select.component';
import { TabComponent, TabsComponent } from '../../../ui-kit/tabs/tabs.component';
import { ToastService } from '../../../ui-kit/toasts/toast.service';
import { roundDisplayName } from '../../../ui-kit/tournament/round-display-name';
import type { Translate } from './print-models';
import {
  ALL_GROUPS,
  ALL_ROUNDS,
  disciplineOptions,
  groupOptions,
  isKnockOut,
  type PrintTab,
  roundOptions,
  stageOptions,
} from './print-selection';
import { PrintService } from './print.service';

export interface PrintDialogData {
  tournamentId: string;
}

const TABS: readonly { tab: PrintTab; label: string; description: string }[] = [
  { tab: 'score-sheets', label: 'TOURNAMENT-PRINT_TAB-SCORE_SHEETS', description: 'TOURNAMENT-PRINT_DESCRIPTION-SCORE_SHEETS' },
  { tab: 'matches', label: 'TOURNAMENT-PRINT_TAB-MATCHES', description: 'TOURNAMENT-PRINT_DESCRIPTION-MATCHES' },
  { tab: 'standings', label: 'TOURNAMENT-PRINT_TAB-STANDINGS', description: 'TOURNAMENT-PRINT_DESCRIPTION-STANDINGS' },
];

/** Chooses a document, a stage and its part, and generates the PDF; stays open for the next one. */
@Component({
  selector: 'app-print-dialog',
  imports: [
    ButtonComponent,
    CheckboxComponent,
    DialogActionsComponent,
    DialogComponent,
    DialogContentComponent,
    DialogHeaderComponent,
    FormsModule,
    SelectComponent,
    TabComponent,
    TabsComponent,
    TranslatePipe,
  ],
  template: `
    <qor-dialog class="print-dialog">
      <qor-dialog-header title="TOURNAMENT-DIALOG_TITLE-PRINT" (close)="dialogRef.close()" />
      <qor-dialog-content>
        <qor-tabs alignment="center" [(selectedIndex)]="tabIndex">
          @for (tab of tabs; track tab.tab) {
            <qor-tab [attr.data-tab]="tab.tab">{{ tab.label | translate }}</qor-tab>
          }
        </qor-tabs>
        <p class="description">{{ tabs[tabIndex()].description | translate }}</p>
        @if (disciplines().length > 1) {
          <qor-select class="discipline" label="TOURNAMENT-PRINT_LABEL-DISCIPLINE" [options]="disciplines()" [ngModel]="disciplineId()" (ngModelChange)="chooseDiscipline($event)" />
        }
        <qor-select class="stage" label="TOURNAMENT-PRINT_LABEL-STAGE" [options]="stages()" [ngModel]="stageId()" (ngModelChange)="chooseStage($event)" />
        @if (groups().length > 0) {
          <qor-select class="group" label="TOURNAMENT-PRINT_LABEL-GROUP" [options]="groups()" [ngModel]="groupId()" (ngModelChange)="chooseGroup($event)" />
        }
        @if (tab() !== 'standings' && rounds().length > 0) {
          <qor-select class="round" label="TOURNAMENT-PRINT_LABEL-ROUND" [options]="rounds()" [ngModel]="roundIndex()" (ngModelChange)="roundIndex.set($event)" />
        }
        @if (tab() !== 'standings') {
          <qor-checkbox class="only-active" label="TOURNAMENT-PRINT_OPTION-ONLY_ACTIVE" [ngModel]="onlyActive()" (ngModelChange)="onlyActive.set($event)" />
        }
        @if (tab() === 'matches') {
          <qor-checkbox
            class="include-finished"
            label="TOURNAMENT-PRINT_OPTION-INCLUDE_FINISHED"
            [ngModel]="includeFinished()"
            (ngModelChange)="includeFinished.set($event)"
          />
        }
      </qor-dialog-content>
      <qor-dialog-actions>
        <qor-button class="cancel" appearance="tertiary" label="COMMON-BTN-CANCEL" (click)="dialogRef.close()" />
        <qor-button class="generate" label="TOURNAMENT-PRINT_BTN-GENERATE_PDF" [disabled]="!stageId()" (click)="generate()" />
      </qor-dialog-actions>
    </qor-dialog>
  `,
  styles: `
    :host { display: block; width: min(552px, 90vw); }
    .print-dialog { min-height: 497px; }
    qor-dialog-content { display: flex; flex-direction: column; gap: 16px; }
    qor-tabs { height: 40px; }
    .description { margin: 0; color: var(--foreground-fg-muted); }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PrintDialogComponent {
  private readonly data = inject<PrintDialogData>(DIALOG_DATA);
  protected readonly dialogRef = inject(DialogRef);
  private readonly reader = inject(TournamentService).reader;
  private readonly print = inject(PrintService);
  private readonly toasts = inject(ToastService);
  private readonly translateService = inject(TranslateService);
  private readonly translate: Translate = (key, params) => String(this.translateService.instant(key, params ?? {}));

  protected readonly tabs = TABS;
  protected readonly tabIndex = signal(0);
  protected readonly tab = computed(() => TABS[this.tabIndex()].tab);
  protected readonly disciplines = signal(disciplineOptions(this.reader, this.data.tournamentId, this.translate));
  protected readonly disciplineId = signal(this.disciplines()[0]?.value ?? '');
  protected readonly stages = computed(() => stageOptions(this.reader, this.disciplineId(), this.translate));
  protected readonly stageId = signal(this.stages()[0]?.value ?? '');
  protected readonly groups = computed(() => (this.stageId() ? groupOptions(this.reader, this.stageId(), this.tab(), this.translate) : []));
  protected readonly groupId = signal(ALL_GROUPS);
  protected readonly rounds = computed(() =>
    this.stageId()
      ? roundOptions(this.reader, this.stageId(), this.groupId(), (round) => roundDisplayName(this.translateService, round), this.translate)
      : [],
  );
  protected readonly roundIndex = signal(ALL_ROUNDS);
  protected readonly onlyActive = signal(true);
  protected readonly includeFinished = signal(false);

  protected chooseDiscipline(disciplineId: string): void {
    this.disciplineId.set(disciplineId);
    this.chooseStage(this.stages()[0]?.value ?? '');
  }

  protected chooseStage(stageId: string): void {
    this.stageId.set(stageId);
    this.chooseGroup(ALL_GROUPS);
  }

  protected chooseGroup(groupId: string): void {
    this.groupId.set(groupId);
    this.roundIndex.set(ALL_ROUNDS);
  }

  /** Runs inside the click, so that the document's window may open. */
  protected generate(): void {
    const stageId = this.stageId();
    if (!stageId) return;
    const tab = this.tab();
    const knockOutTable = tab === 'standings' && isKnockOut(this.reader, stageId);
    const groupId = this.groupId() === ALL_GROUPS || knockOutTable ? undefined : this.groupId();
    const roundIndex = this.roundIndex() === ALL_ROUNDS ? undefined : this.roundIndex();
    const generated =
      tab === 'score-sheets'
        ? this.print.generateScoreSheets(stageId, groupId, roundIndex, this.onlyActive())
        : tab === 'matches'
          ? this.print.generateMatches(stageId, groupId, roundIndex, this.onlyActive(), this.includeFinished())
          : this.print.generateStandings(stageId, groupId);
    generated.catch((error: unknown) => this.toasts.errToast('TOURNAMENT-SNACKBAR-PDF_ERROR', error instanceof Error ? error.message : String(error)));
  }
}

export function openPrintDialog(dialog: Dialog, tournamentId: string): void {
  dialog.open(PrintDialogComponent, { data: { tournamentId } satisfies PrintDialogData });
}

import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, ElementRef, inject, signal, viewChild } from '@angular/core';
import { FormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';
import { firstValueFrom } from 'rxjs';

import { HeaderComponent } from '../../../app/shell/header.component';
import { TournamentService } from '../../../data/tournament/tournament.service';
import { createId } from '../../../engine/helpers/ids';
import { ButtonComponent } from '../../../ui-kit/buttons/button.component';
import { IconButtonComponent } from '../../../ui-kit/buttons/icon-button.component';
import { NumberDropdownButtonComponent } from '../../../ui-kit/buttons/number-dropdown-button.component';
import { openConfirmationDialog } from '../../../ui-kit/dialogs/confirmation-dialog.component';
import { CheckboxComponent } from '../../../ui-kit/forms/checkbox.component';
import { FormAreaComponent } from '../../../ui-kit/forms/form-area.component';
import { SlideToggleComponent } from '../../../ui-kit/forms/slide-toggle.component';
import { HeaderActionsComponent } from '../../../ui-kit/layout/header-slots.component';
import { CardComponent } from '../../../ui-kit/layout/card.component';
import { ToastService } from '../../../ui-kit/toasts/toast.service';
import { TournamentOverflowMenuComponent } from '../../tournament-overflow-menu.component';
import { readCourtsData } from './courts-data';
import { CourtsForm, type CourtColumn } from './courts-form';
import type { UnsavedCourts } from './courts-unsaved-changes.guard';

/** Edits the venue: the courts, whether each takes matches, and which disciplines and groups may use it. */
@Component({
  selector: 'app-courts',
  imports: [
    ButtonComponent,
    CardComponent,
    CheckboxComponent,
    FormAreaComponent,
    FormsModule,
    HeaderActionsComponent,
    HeaderComponent,
    IconButtonComponent,
    NumberDropdownButtonComponent,
    SlideToggleComponent,
    TournamentOverflowMenuComponent,
    TranslatePipe,
  ],
  templateUrl: './courts.component.html',
  styleUrl: './courts.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CourtsComponent implements UnsavedCourts {
  private readonly tournaments = inject(TournamentService);
  private readonly dialog = inject(Dialog);
  private readonly toasts = inject(ToastService);
  private readonly id = this.tournaments.tournamentId;
  private readonly list = viewChild<ElementRef<HTMLElement>>('list');

  protected readonly form = signal(this.build());
  protected readonly saving = signal(false);

  isDirty(): boolean {
    return this.form().isDirty;
  }

  /** Writes the form's changes; false (and the edits kept) when it was cancelled or failed. */
  async save(): Promise<boolean> {
    if (this.saving()) return false;
    const plan = this.form().plan();
    if (!(await this.confirmRemovingPlayedCourts(plan.removed))) return false;
    const manager = this.tournaments.manager;
    this.saving.set(true);
    try {
      if (plan.courts.length > 0) await manager.saveCourts(plan.courts);
      if (plan.assignments.length > 0) await manager.saveCourtAssignments(plan.assignments);
      if (plan.removed.length > 0) await manager.removeCourts(plan.removed);
    } catch (error) {
      this.toasts.errToast('TOURNAMENT-SNACKBAR-COURTS_SAVE_ERROR', error instanceof Error ? error.message : String(error));
      return false;
    } finally {
      this.saving.set(false);
    }
    this.form.set(this.build());
    this.toasts.toast('TOURNAMENT-SNACKBAR-COURTS_SAVED');
    return true;
  }

  /** Some discipline plays in groups, so the group columns are offered. */
  protected hasGroups(): boolean {
    return this.form().disciplines.some((discipline) => discipline.groups.length > 0);
  }

  protected reset(): void {
    this.form.set(this.build());
  }

  protected addCourts(count: number): void {
    this.form().addCourts(count);
    setTimeout(() => {
      const list = this.list()?.nativeElement;
      if (list) list.scrollTop = list.scrollHeight;
    }, 10);
  }

  protected columnLabel(column: CourtColumn): string {
    const discipline = this.form().disciplines[column.discipline];
    return column.group === null ? `[${discipline.shortName}]` : String(discipline.groups[column.group].order + 1);
  }

  /** The header line over the group columns: each discipline's short name across its columns. */
  protected disciplineSpans(): { label: string; span: number }[] {
    const columns = this.form().columns();
    return this.form().disciplines.map((discipline, index) => ({
      label: `[${discipline.shortName}]`,
      span: columns.filter((column) => column.discipline === index).length,
    }));
  }

  // Removing a court resets the match playing on it, so that is asked first.
  private async confirmRemovingPlayedCourts(removed: string[]): Promise<boolean> {
    const reader = this.tournaments.reader;
    const playing = removed.filter((courtId) => reader.activeMatchByCourt(this.id, courtId) !== null);
    if (playing.length === 0) return true;
    const names = reader.courtsByIds(playing).map((court) => court.name).join(', ');
    const confirmed = await firstValueFrom(
      openConfirmationDialog(this.dialog, {
        headline: 'TOURNAMENT-DIALOG_HEADLINE-REMOVE_PLAYED_COURTS',
        message: 'TOURNAMENT-DIALOG_MESSAGE-REMOVE_PLAYED_COURTS',
        messageParams: { courts: names },
        mainButtonLabel: 'TOURNAMENT-DIALOG_BTN-REMOVE_PLAYED_COURTS',
      }).closed,
    );
    return confirmed === true;
  }

  private build(): CourtsForm {
    return new CourtsForm(readCourtsData(this.tournaments.reader, this.id), createId);
  }
}

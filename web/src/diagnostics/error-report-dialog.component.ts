import { DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, DestroyRef, inject, signal } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { AbstractControl, FormControl, ReactiveFormsModule, ValidationErrors, Validators } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';

import { LoggerFactory } from '../engine/logging/logger-factory';
import { ButtonComponent } from '../ui-kit/buttons/button.component';
import { DialogActionsComponent } from '../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../ui-kit/dialogs/dialog.component';
import { CheckboxComponent } from '../ui-kit/forms/checkbox.component';
import { TextareaComponent } from '../ui-kit/forms/textarea.component';
import { AccordionComponent } from '../ui-kit/layout/accordion.component';
import { ToastService } from '../ui-kit/toasts/toast.service';
import { outcomeText } from './error-report-outcome-text';
import { type ErrorReportOutcome, ErrorReportService } from './error-report.service';
import { ErrorReportTooLargeError } from './report-archive';
import { PREVIEW_LOG_LINES, type ReportPreview, reportPreview } from './report-preview';
import { QOR_SUPPORT_EMAIL } from './support-email';

export const MIN_DESCRIPTION_LENGTH = 10;

// Blanks around the text are not sent, so they do not count.
function trimmedMinLength(control: AbstractControl<string | null>): ValidationErrors | null {
  const length = (control.value ?? '').trim().length;
  return length > 0 && length < MIN_DESCRIPTION_LENGTH
    ? { minlength: { requiredLength: MIN_DESCRIPTION_LENGTH, actualLength: length } }
    : null;
}

type PreviewState = { state: 'loading' } | { state: 'error' } | { state: 'ready'; preview: ReportPreview };

/** The user describes a problem; the report is sent, or saved when signed out or when sending fails. */
@Component({
  selector: 'app-error-report-dialog',
  imports: [
    AccordionComponent,
    ButtonComponent,
    CheckboxComponent,
    DialogActionsComponent,
    DialogComponent,
    DialogContentComponent,
    DialogHeaderComponent,
    ReactiveFormsModule,
    TextareaComponent,
    TranslatePipe,
  ],
  templateUrl: './error-report-dialog.component.html',
  styleUrl: './error-report-dialog.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ErrorReportDialogComponent {
  private readonly reports = inject(ErrorReportService);
  private readonly toasts = inject(ToastService);
  private readonly dialogRef = inject<DialogRef<ErrorReportOutcome>>(DialogRef);
  private readonly destroyRef = inject(DestroyRef);
  private readonly log = LoggerFactory.get('ErrorReportDialogComponent');

  protected readonly supportEmail = inject(QOR_SUPPORT_EMAIL);
  protected readonly loggedIn = this.reports.isLoggedIn();
  protected readonly tournamentOpen = this.reports.currentTournamentId() !== undefined;
  protected readonly previewLines = PREVIEW_LOG_LINES;

  protected readonly description = new FormControl('', {
    nonNullable: true,
    validators: [Validators.required, trimmedMinLength],
  });
  protected readonly includeTournament = new FormControl(true, { nonNullable: true });
  protected readonly sending = signal(false);
  protected readonly outcome = signal<ErrorReportOutcome | undefined>(undefined);
  protected readonly outcomeText = computed(() => {
    const outcome = this.outcome();
    return outcome && outcomeText(outcome, this.supportEmail);
  });
  protected readonly descriptionText = signal('');
  protected readonly preview = signal<PreviewState | undefined>(undefined);
  private detailsOpen = false;
  private previewRun = 0;

  constructor() {
    this.description.valueChanges
      .pipe(takeUntilDestroyed(this.destroyRef))
      .subscribe((text) => this.descriptionText.set(text.trim()));
    this.includeTournament.valueChanges.pipe(takeUntilDestroyed(this.destroyRef)).subscribe(() => {
      if (this.detailsOpen) void this.loadPreview();
    });
  }

  protected detailsToggled(open: boolean): void {
    this.detailsOpen = open;
    if (open && this.preview() === undefined) void this.loadPreview();
  }

  protected async send(): Promise<void> {
    this.description.markAsDirty();
    this.description.updateValueAndValidity();
    if (this.description.invalid || this.sending()) return;
    this.setSending(true);
    try {
      this.outcome.set(await this.reports.submit(this.description.value.trim(), this.withTournament()));
    } catch (error: unknown) {
      this.log.error('submit() failed', error instanceof Error ? error.message : String(error));
      this.toasts.errToast(
        error instanceof ErrorReportTooLargeError ? 'ERROR_REPORT-ERROR-TOO_LARGE' : 'ERROR_REPORT-ERROR-UPLOAD_FAILED',
      );
    } finally {
      this.setSending(false);
    }
  }

  protected close(): void {
    this.dialogRef.close(this.outcome());
  }

  private withTournament(): boolean {
    return this.tournamentOpen && this.includeTournament.value;
  }

  private setSending(sending: boolean): void {
    this.sending.set(sending);
    for (const control of [this.description, this.includeTournament]) {
      if (sending) control.disable({ emitEvent: false });
      else control.enable({ emitEvent: false });
    }
  }

  private async loadPreview(): Promise<void> {
    // Only the newest load shows: the include box may change while one runs.
    const run = ++this.previewRun;
    this.preview.set({ state: 'loading' });
    try {
      const preview = reportPreview(await this.reports.collect(this.withTournament()));
      if (run === this.previewRun) this.preview.set({ state: 'ready', preview });
    } catch (error: unknown) {
      this.log.error('loadPreview() failed', error instanceof Error ? error.message : String(error));
      if (run === this.previewRun) this.preview.set({ state: 'error' });
    }
  }
}

import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { debounceTime, map, startWith, switchMap } from 'rxjs';

import { AppConfigService } from '../../../config/app-config.service';
import { IconComponent } from '../../../ui-kit/buttons/icon.component';
import { openMatchSettingsDialog, type MatchSettingsHost } from './match-settings-dialog.component';
import { summaryParts, type MatchSettingsValue, type SummaryPart } from './match-settings-form';

/** A stage's match settings in one line; a click opens them for editing. */
@Component({
  selector: 'app-match-settings-summary',
  imports: [IconComponent, TranslatePipe],
  template: `
    <button type="button" class="summary" [disabled]="form().disabled" (click)="open()">
      <qor-icon icon="settings" />
      <span class="text">
        <span class="headline">{{ 'TOURNAMENT_SETUP-FORM_SETTINGS_SUMMARY-HEADLINE' | translate }}</span>
        <span class="line">
          @for (part of parts(); track $index) {
            @if ($index > 0) {
              {{ ' - ' }}
            }
            {{ part.key | translate: part.params }}
          }
        </span>
      </span>
    </button>
  `,
  styles: `
    .summary {
      display: flex;
      align-items: center;
      gap: 12px;
      width: 100%;
      padding: 12px;
      border: 1px solid var(--foreground-fg-lines);
      border-radius: 8px;
      background: none;
      color: inherit;
      font: inherit;
      text-align: left;
      cursor: pointer;
    }
    .summary:disabled {
      cursor: default;
      opacity: 0.6;
    }
    .text {
      display: flex;
      flex-direction: column;
    }
    .headline {
      font-weight: 700;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class MatchSettingsSummaryComponent {
  readonly form = input.required<MatchSettingsHost>();
  readonly dialogTitle = input.required<string>();

  private readonly dialog = inject(Dialog);
  private readonly hideSets = inject(AppConfigService).getFeatureFlags().hideSets === true;

  // At once, then 10 ms after the last change.
  protected readonly parts = toSignal(
    toObservable(this.form).pipe(
      switchMap((form) => form.valueChanges.pipe(debounceTime(10), startWith(null), map(() => this.partsOf(form)))),
    ),
    { initialValue: [] as SummaryPart[] },
  );

  protected open(): void {
    openMatchSettingsDialog(this.dialog, { form: this.form(), title: this.dialogTitle() });
  }

  private partsOf(form: MatchSettingsHost): SummaryPart[] {
    return summaryParts(form.getRawValue() as MatchSettingsValue, this.hideSets);
  }
}

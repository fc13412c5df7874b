import { Dialog, DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, DestroyRef, inject } from '@angular/core';
import { takeUntilDestroyed, toSignal } from '@angular/core/rxjs-interop';
import { FormArray, FormGroup, ReactiveFormsModule } from '@angular/forms';
import { TranslateService } from '@ngx-translate/core';
import { map, startWith } from 'rxjs';

import { AppConfigService } from '../../../config/app-config.service';
import { ButtonComponent } from '../../../ui-kit/buttons/button.component';
import { DialogActionsComponent } from '../../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../../ui-kit/dialogs/dialog.component';
import { CheckboxComponent } from '../../../ui-kit/forms/checkbox.component';
import { FormAreaComponent } from '../../../ui-kit/forms/form-area.component';
import { NumberSelectComponent } from '../../../ui-kit/forms/number-select.component';
import { RadioGroupComponent } from '../../../ui-kit/forms/radio-group.component';
import { TextFieldComponent } from '../../../ui-kit/forms/text-field.component';
import { QUICK_ENTRY_CHOICES, setsLabel } from '../../setup/discipline-options.component';
import { matchSettingsControls, resizeEncounters, spreadQuickEntry, type MatchSettingsValue } from './match-settings-form';

/** A form holding match settings, edited in place. */
export type MatchSettingsHost = FormGroup;

export interface MatchSettingsDialogData {
  form: MatchSettingsHost;
  title: string;
}

/**
 * Edits the match settings of a stage being made: points or quick entry, sets and encounters. Edits go straight
 * into the form; reset and cancel bring back what it held when the dialog opened.
 */
@Component({
  selector: 'app-match-settings-dialog',
  imports: [
    ButtonComponent,
    CheckboxComponent,
    DialogActionsComponent,
    DialogComponent,
    DialogContentComponent,
    DialogHeaderComponent,
    FormAreaComponent,
    NumberSelectComponent,
    RadioGroupComponent,
    ReactiveFormsModule,
    TextFieldComponent,
  ],
  template: `
    <qor-dialog>
      <qor-dialog-header [title]="data.title" (close)="close()" />
      <qor-dialog-content>
        <div class="form" [formGroup]="form">
          @if (configurations().at(0); as first) {
            <qor-form-area class="goals" headline="TOURNAMENT_SETUP-FORM_HEADLINE-GOALS">
              <div [formGroup]="first">
                <qor-radio-group formControlName="quickEntry" [options]="quickEntryChoices">
                  <qor-number-select
                    class="num-points"
                    formControlName="numPoints"
                    optionLabel="TOURNAMENT_SETUP-SELECT_OPTION-GOALS"
                    [min]="1"
                    [max]="500"
                  />
                </qor-radio-group>
              </div>
            </qor-form-area>
            @if (!hideSets) {
              <qor-form-area class="sets" headline="TOURNAMENT_SETUP-FORM_HEADLINE-SETS">
                <div [formGroup]="first">
                  <qor-number-select
                    class="num-sets"
                    formControlName="numSets"
                    label="TOURNAMENT_SETUP-FORM_LABEL-SETS"
                    optionLabel="TOURNAMENT_SETUP-SELECT_OPTION-SETS"
                    [min]="1"
                    [max]="10"
                    [labelHook]="setsLabel"
                  />
                </div>
              </qor-form-area>
            }
          }
          @if (!hideMultipleEncounters) {
            <qor-form-area class="match-config" headline="TOURNAMENT_SETUP-FORM_HEADLINE-MATCH_CONFIG">
              <qor-checkbox
                class="has-match-configuration"
                formControlName="hasMatchConfiguration"
                label="TOURNAMENT_SETUP-FORM_LABEL-MATCH_CONFIG"
                explanation="TOURNAMENT_SETUP-FORM_EXPLANATION-MATCH_CONFIG"
              />
              @if (hasMatchConfiguration()) {
                <qor-number-select
                  class="num-encounters"
                  formControlName="numEncounters"
                  optionLabel="TOURNAMENT_SETUP-SELECT_OPTION-MATCH_CONFIG_NUM"
                  [min]="1"
                  [max]="10"
                />
                @for (configuration of configurations().controls; track configuration) {
                  <div class="encounter" [formGroup]="configuration">
                    <qor-text-field formControlName="name" label="TOURNAMENT_SETUP-FORM_LABEL-MATCH_CONFIG_NAME" />
                    @if (!hideSets) {
                      <qor-number-select
                        formControlName="numSets"
                        label="TOURNAMENT_SETUP-FORM_LABEL-SETS"
                        optionLabel="TOURNAMENT_SETUP-SELECT_OPTION-SETS"
                        [min]="1"
                        [max]="10"
                        [labelHook]="setsLabel"
                      />
                    }
                    <qor-number-select
                      formControlName="numPoints"
                      label="TOURNAMENT_SETUP-FORM_LABEL-GOALS"
                      optionLabel="TOURNAMENT_SETUP-SELECT_OPTION-GOALS"
                      [min]="1"
                      [max]="500"
                    />
                  </div>
                }
              }
            </qor-form-area>
          }
        </div>
      </qor-dialog-content>
      <qor-dialog-actions>
        <qor-button class="reset" label="COMMON-BTN-RESET" appearance="tertiary" (click)="reset()" />
        <qor-button class="cancel" label="COMMON-BTN-CANCEL" (click)="cancel()" />
        <qor-button class="save" label="COMMON-BTN-SAVE" appearance="primary" color="primary" (click)="close()" />
      </qor-dialog-actions>
    </qor-dialog>
  `,
  styles: `
    .form {
      width: 580px;
      max-width: 100%;
      margin: 0 auto;
    }
    .encounter {
      display: flex;
      gap: 12px;
      margin-top: 12px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class MatchSettingsDialogComponent {
  protected readonly data = inject<MatchSettingsDialogData>(DIALOG_DATA);
  private readonly dialogRef = inject<DialogRef<void>>(DialogRef);
  private readonly translate = inject(TranslateService);
  private readonly flags = inject(AppConfigService).getFeatureFlags();

  protected readonly form = this.data.form;
  protected readonly hideSets = this.flags.hideSets === true;
  protected readonly hideMultipleEncounters = this.flags.hideMultipleEncounters === true;
  protected readonly quickEntryChoices = QUICK_ENTRY_CHOICES;
  protected readonly setsLabel = setsLabel;
  private readonly remembered = this.form.getRawValue() as MatchSettingsValue;

  // Reset swaps the configurations' list, so the view reads it again on every change of the form.
  protected readonly configurations = toSignal(
    this.form.valueChanges.pipe(
      startWith(null),
      map(() => this.form.get('matchConfigurations') as FormArray<FormGroup>),
    ),
    { initialValue: this.form.get('matchConfigurations') as FormArray<FormGroup> },
  );
  protected readonly hasMatchConfiguration = toSignal(
    this.form.valueChanges.pipe(map(() => this.form.get('hasMatchConfiguration')?.value === true)),
    { initialValue: this.form.get('hasMatchConfiguration')?.value === true },
  );

  constructor() {
    const destroyRef = inject(DestroyRef);
    this.watch(destroyRef);
  }

  protected reset(): void {
    const restored = matchSettingsControls(this.remembered);
    this.form.setControl('matchConfigurations', restored.matchConfigurations, { emitEvent: false });
    this.form.patchValue(
      { hasMatchConfiguration: this.remembered.hasMatchConfiguration, numEncounters: this.remembered.numEncounters },
      { emitEvent: false },
    );
    spreadQuickEntry(this.configurations());
    this.form.updateValueAndValidity();
  }

  protected cancel(): void {
    this.reset();
    this.close();
  }

  protected close(): void {
    this.dialogRef.close();
  }

  private watch(destroyRef: DestroyRef): void {
    spreadQuickEntry(this.configurations());
    this.form
      .get('numEncounters')
      ?.valueChanges.pipe(takeUntilDestroyed(destroyRef))
      .subscribe((count: number) =>
        resizeEncounters(this.configurations(), count, (num) =>
          this.translate.instant('TOURNAMENT_SETUP-DEFAULT_ENCOUNTER_NAME', { num }),
        ),
      );
    this.form.valueChanges.pipe(takeUntilDestroyed(destroyRef)).subscribe(() => spreadQuickEntry(this.configurations()));
  }
}

/** Opens the match settings of a form, 824 pixels wide. */
export function openMatchSettingsDialog(dialog: Dialog, data: MatchSettingsDialogData): DialogRef<void> {
  return dialog.open<void, MatchSettingsDialogData>(MatchSettingsDialogComponent, { data, width: '824px', maxWidth: '100vw' });
}

import { ChangeDetectionStrategy, Component, computed, inject } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { ReactiveFormsModule } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { TranslatePipe } from '@ngx-translate/core';
import { map, startWith } from 'rxjs';

import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { CheckboxComponent } from '../../ui-kit/forms/checkbox.component';
import { DatepickerComponent } from '../../ui-kit/forms/datepicker.component';
import { FormAreaComponent } from '../../ui-kit/forms/form-area.component';
import { NumberSelectComponent } from '../../ui-kit/forms/number-select.component';
import { TextareaComponent } from '../../ui-kit/forms/textarea.component';
import { TextFieldComponent } from '../../ui-kit/forms/text-field.component';
import { InfoBoxComponent } from '../../ui-kit/layout/info-box.component';
import { NewTournamentForm } from './new-tournament-form';

/** The tournament's information: name, date, courts, result page, entry fee, pre-registration, disciplines. */
@Component({
  selector: 'app-info',
  imports: [
    ButtonComponent,
    CheckboxComponent,
    DatepickerComponent,
    FormAreaComponent,
    InfoBoxComponent,
    NumberSelectComponent,
    ReactiveFormsModule,
    RouterLink,
    TextareaComponent,
    TextFieldComponent,
    TranslatePipe,
  ],
  template: `
    <div class="setup-page" [formGroup]="info">
      <qor-form-area class="general" headline="TOURNAMENT_SETUP-FORM_HEADLINE-GENERAL_INFO">
        <qor-text-field formControlName="name" label="TOURNAMENT_SETUP-TEXT_FIELD_PLACEHOLDER-NAME" [maxlength]="100" />
        <qor-datepicker formControlName="startTime" label="TOURNAMENT_SETUP-TEXT_FIELD_PLACEHOLDER-DATE" />
        <qor-checkbox
          formControlName="shareOnResultPage"
          label="TOURNAMENT_SETUP-FORM_LABEL-RESULT_PAGE"
          explanation="TOURNAMENT_SETUP-FORM_EXPLANATION-RESULT_PAGE"
        />
      </qor-form-area>
      <qor-form-area class="courts" headline="TOURNAMENT_SETUP-FORM_HEADLINE-NUM_COURTS">
        <qor-number-select
          class="num-courts"
          formControlName="numTablesPlanned"
          label="TOURNAMENT_SETUP-FORM_LABEL-NUM_COURTS"
          optionLabel="TOURNAMENT_SETUP-SELECT_OPTION-NUM_COURT"
          [min]="1"
          [max]="300"
        />
      </qor-form-area>
      <qor-form-area class="entry-fee" headline="TOURNAMENT_SETUP-FORM_HEADER-ENTRY_FEE">
        <qor-checkbox
          formControlName="entryFee"
          label="TOURNAMENT_SETUP-FORM_LABEL-ENTRY_FEE"
          explanation="TOURNAMENT_SETUP-FORM_EXPLANATION-ENTRY_FEE"
        />
      </qor-form-area>
      <qor-form-area class="pre-registration" headline="TOURNAMENT_SETUP-FORM_HEADLINE-PRE_REGISTRATION">
        <qor-checkbox formControlName="preRegistration" label="TOURNAMENT_SETUP-FORM_LABEL-PRE_REGISTRATION" />
        <div class="dependent" [class.dimmed]="!preRegistration()">
          <qor-checkbox
            formControlName="preRegistrationPublicWaitlist"
            label="TOURNAMENT_SETUP-FORM_LABEL-PRE_REGISTRATION_PUBLIC_WAITLIST"
            explanation="TOURNAMENT_SETUP-FORM_EXPLANATION-PRE_REGISTRATION_PUBLIC_WAITLIST"
          />
          <h3>{{ 'TOURNAMENT_SETUP-FORM_HEADLINE-PRE_REGISTRATION_INFO' | translate }}</h3>
          <p>{{ 'TOURNAMENT_SETUP-FORM_EXPLANATION-PRE_REGISTRATION_INFO' | translate }}</p>
          <qor-textarea
            formControlName="preRegistrationInfo"
            placeholder="TOURNAMENT_SETUP-FORM_PLACEHOLDER-PRE_REGISTRATION_INFO"
            [minRows]="3"
          />
        </div>
      </qor-form-area>
      <qor-form-area class="disciplines" headline="TOURNAMENT_SETUP-FORM_HEADER-DISCIPLINES">
        @if (severalDisciplines()) {
          <qor-info-box type="warn" message="TOURNAMENT_SETUP-WARNING-UNABLE_TO_DISABLE_MULTI_DISCIPLINE" />
        }
        <qor-checkbox
          formControlName="multiDisciplineTournament"
          label="TOURNAMENT_SETUP-FORM_LABEL-DISCIPLINES"
          explanation="TOURNAMENT_SETUP-FORM_EXPLANATION-DISCIPLINES"
        />
      </qor-form-area>
      <qor-button class="to-settings" label="TOURNAMENT_SETUP-BUTTON-TO_TOURNAMENT_SETTINGS" routerLink="../settings" />
    </div>
  `,
  styleUrl: './setup-page.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class InfoComponent {
  private readonly form = inject(NewTournamentForm);

  protected readonly info = this.form.info;
  protected readonly preRegistration = toSignal(
    this.info.controls['preRegistration'].valueChanges.pipe(startWith(this.info.controls['preRegistration'].value)),
  );
  private readonly disciplineCount = toSignal(
    this.form.disciplines.valueChanges.pipe(
      startWith(undefined),
      map(() => this.form.disciplines.length),
    ),
    { initialValue: 0 },
  );
  protected readonly severalDisciplines = computed(() => this.disciplineCount() > 1);
}

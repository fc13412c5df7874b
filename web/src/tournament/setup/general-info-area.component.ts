import { ChangeDetectionStrategy, Component, input } from '@angular/core';
import { type FormGroup, ReactiveFormsModule } from '@angular/forms';

import { CheckboxComponent } from '../../ui-kit/forms/checkbox.component';
import { DatepickerComponent } from '../../ui-kit/forms/datepicker.component';
import { FormAreaComponent } from '../../ui-kit/forms/form-area.component';
import { TextFieldComponent } from '../../ui-kit/forms/text-field.component';

/** A tournament's name, date and result-page choice, as fields of the given group. */
@Component({
  selector: 'app-general-info-area',
  imports: [CheckboxComponent, DatepickerComponent, FormAreaComponent, ReactiveFormsModule, TextFieldComponent],
  template: `
    <qor-form-area class="general" headline="TOURNAMENT_SETUP-FORM_HEADLINE-GENERAL_INFO" [formGroup]="group()">
      <qor-text-field formControlName="name" label="TOURNAMENT_SETUP-TEXT_FIELD_PLACEHOLDER-NAME" [maxlength]="100" />
      <qor-datepicker formControlName="startTime" label="TOURNAMENT_SETUP-TEXT_FIELD_PLACEHOLDER-DATE" />
      <qor-checkbox
        formControlName="shareOnResultPage"
        label="TOURNAMENT_SETUP-FORM_LABEL-RESULT_PAGE"
        explanation="TOURNAMENT_SETUP-FORM_EXPLANATION-RESULT_PAGE"
      />
    </qor-form-area>
  `,
  styles: ':host { display: block; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class GeneralInfoAreaComponent {
  /** Holds `name`, `startTime` and `shareOnResultPage`. */
  readonly group = input.required<FormGroup>();
}

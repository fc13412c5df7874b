import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { type FormGroup, ReactiveFormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';
import { map, startWith, switchMap } from 'rxjs';

import { CheckboxComponent } from '../../ui-kit/forms/checkbox.component';
import { FormAreaComponent } from '../../ui-kit/forms/form-area.component';
import { TextareaComponent } from '../../ui-kit/forms/textarea.component';

/** Pre-registration with its public waiting list and information text, as fields of the given group. */
@Component({
  selector: 'app-pre-registration-area',
  imports: [CheckboxComponent, FormAreaComponent, ReactiveFormsModule, TextareaComponent, TranslatePipe],
  template: `
    <qor-form-area class="pre-registration" headline="TOURNAMENT_SETUP-FORM_HEADLINE-PRE_REGISTRATION" [formGroup]="group()">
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
  `,
  styleUrl: './setup-page.css',
  styles: ':host { display: block; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PreRegistrationAreaComponent {
  /** Holds `preRegistration`, `preRegistrationPublicWaitlist` and `preRegistrationInfo`. */
  readonly group = input.required<FormGroup>();

  private readonly control = computed(() => this.group().controls['preRegistration']!);
  protected readonly preRegistration = toSignal(
    toObservable(this.control).pipe(switchMap((control) => control.valueChanges.pipe(startWith(undefined), map(() => control.value === true)))),
    { initialValue: false },
  );
}

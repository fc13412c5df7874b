import { ChangeDetectionStrategy, Component, computed, inject } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { ReactiveFormsModule } from '@angular/forms';
import { RouterLink } from '@angular/router';
import { map, startWith } from 'rxjs';

import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { CheckboxComponent } from '../../ui-kit/forms/checkbox.component';
import { FormAreaComponent } from '../../ui-kit/forms/form-area.component';
import { NumberSelectComponent } from '../../ui-kit/forms/number-select.component';
import { InfoBoxComponent } from '../../ui-kit/layout/info-box.component';
import { GeneralInfoAreaComponent } from './general-info-area.component';
import { NewTournamentForm } from './new-tournament-form';
import { PreRegistrationAreaComponent } from './pre-registration-area.component';

/** The tournament's information: name, date, courts, result page, entry fee, pre-registration, disciplines. */
@Component({
  selector: 'app-info',
  imports: [
    ButtonComponent,
    CheckboxComponent,
    FormAreaComponent,
    GeneralInfoAreaComponent,
    InfoBoxComponent,
    NumberSelectComponent,
    PreRegistrationAreaComponent,
    ReactiveFormsModule,
    RouterLink,
  ],
  template: `
    <div class="setup-page" [formGroup]="info">
      <app-general-info-area [group]="info" />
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
      <app-pre-registration-area [group]="info" />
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
  private readonly disciplineCount = toSignal(
    this.form.disciplines.valueChanges.pipe(
      startWith(undefined),
      map(() => this.form.disciplines.length),
    ),
    { initialValue: 0 },
  );
  protected readonly severalDisciplines = computed(() => this.disciplineCount() > 1);
}

import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { ReactiveFormsModule } from '@angular/forms';

import { CheckboxComponent } from '../../ui-kit/forms/checkbox.component';
import { DatepickerComponent } from '../../ui-kit/forms/datepicker.component';
import { FormAreaComponent } from '../../ui-kit/forms/form-area.component';
import { TextFieldComponent } from '../../ui-kit/forms/text-field.component';
import { NewTournamentForm } from './new-tournament-form';

/** Settings for a few users: the id, partner app, brand and fair-play rating. */
@Component({
  selector: 'app-expert',
  imports: [CheckboxComponent, DatepickerComponent, FormAreaComponent, ReactiveFormsModule, TextFieldComponent],
  template: `
    <div class="setup-page" [formGroup]="info">
      <qor-form-area class="basic" headline="TOURNAMENT_SETUP-FORM_HEADLINE-BASIC_INFO">
        <qor-text-field formControlName="id" label="TOURNAMENT_SETUP-TEXT_FIELD_PLACEHOLDER-ID" [maxlength]="64" />
        <qor-text-field formControlName="description" label="TOURNAMENT_SETUP-TEXT_FIELD_PLACEHOLDER-DESCRIPTION" />
        <qor-datepicker formControlName="endTime" label="TOURNAMENT_SETUP-TEXT_FIELD_PLACEHOLDER-END_DATE" />
        <qor-checkbox
          formControlName="sharedPreliminary"
          label="TOURNAMENT_SETUP-FORM_LABEL-SHARED_PRELIMINARY"
          explanation="TOURNAMENT_SETUP-FORM_EXPLANATION-SHARED_PRELIMINARY"
        />
      </qor-form-area>
      <qor-form-area class="tvx" headline="TOURNAMENT_SETUP-FORM_HEADLINE-TVX">
        <qor-checkbox
          formControlName="tvxAppEnabled"
          label="TOURNAMENT_SETUP-FORM_LABEL-ENABLE_TVX"
          explanation="TOURNAMENT_SETUP-FORM_EXPLANATION-ENABLE_TVX"
        />
        <qor-text-field formControlName="code" label="TOURNAMENT_SETUP-TEXT_FIELD_PLACEHOLDER-CODE" />
        <qor-checkbox
          formControlName="appCheckInAllowed"
          label="TOURNAMENT_SETUP-FORM_LABEL-ENABLE_APP_CHECK_IN"
          explanation="TOURNAMENT_SETUP-FORM_EXPLANATION-ENABLE_APP_CHECK_IN"
        />
        <qor-text-field formControlName="primaryColor" label="TOURNAMENT_SETUP-TEXT_FIELD_PLACEHOLDER-BRAND_COLOR" />
        <qor-text-field formControlName="locationId" label="TOURNAMENT_SETUP-TEXT_FIELD_PLACEHOLDER-LOCATION_ID" />
        <qor-text-field formControlName="seriesId" label="TOURNAMENT_SETUP-TEXT_FIELD_PLACEHOLDER-SERIES_ID" />
      </qor-form-area>
      <qor-form-area class="fair-play" headline="TOURNAMENT_SETUP-FORM_HEADLINE-FAIR_PLAY_RATING">
        <qor-checkbox
          formControlName="fairPlayRating"
          label="TOURNAMENT_SETUP-FORM_LABEL-ENABLE_FAIR_PLAY_RATING"
          explanation="TOURNAMENT_SETUP-FORM_EXPLANATION-ENABLE_FAIR_PLAY_RATING"
        />
        <qor-text-field
          formControlName="fairPlayWinnerId"
          label="TOURNAMENT_SETUP-TEXT_FIELD_PLACEHOLDER-FAIR_PLAY_WINNER_ID"
        />
        <qor-text-field
          formControlName="fairPlaySponsorImageDarkMode"
          label="TOURNAMENT_SETUP-TEXT_FIELD_PLACEHOLDER-FAIR_PLAY_SPONSOR_IMAGE_DARK_MODE"
        />
        <qor-text-field
          formControlName="fairPlaySponsorImageLightMode"
          label="TOURNAMENT_SETUP-TEXT_FIELD_PLACEHOLDER-FAIR_PLAY_SPONSOR_IMAGE_LIGHT_MODE"
        />
      </qor-form-area>
    </div>
  `,
  styleUrl: './setup-page.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ExpertComponent {
  protected readonly info = inject(NewTournamentForm).info;
}

import { ChangeDetectionStrategy, Component, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { FieldState } from './field-state';
import { SafariAutocompleteFixPipe } from './safari-autocomplete-fix.pipe';

/**
 * The frame of the kit's text-like fields: an outline with a label that sits inside while the field is empty and
 * floats onto the outline otherwise, optional parts before and after the input, and the error text below.
 */
@Component({
  selector: 'qor-field-frame',
  imports: [SafariAutocompleteFixPipe, TranslatePipe],
  template: `
    <div class="outline">
      <ng-content select="[qorFieldPrefix]" />
      <div class="input-area">
        @if (field().label(); as label) {
          <label class="label" [attr.for]="field().id">
            {{ fixAutofill() ? (label | translate | safariAutocompleteFix) : (label | translate) }}
          </label>
        }
        <ng-content />
      </div>
      <ng-content select="[qorFieldSuffix]" />
    </div>
    @if (field().errorText(); as errorText) {
      <div class="error" role="alert">{{ errorText }}</div>
    }
  `,
  styleUrl: './field-frame.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: {
    '[class.floating]': 'field().floating()',
    '[class.focused]': 'field().active()',
    '[class.invalid]': 'field().invalid()',
    '[class.disabled]': 'field().disabled()',
  },
})
export class FieldFrameComponent {
  readonly field = input.required<FieldState>();
  /** Shows the label so that browsers offer no autofill for it. */
  readonly fixAutofill = input(false);
}

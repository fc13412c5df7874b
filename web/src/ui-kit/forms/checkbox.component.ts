import { ChangeDetectionStrategy, Component, effect, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { BoundControl } from './bound-control';

/**
 * A checkbox with a translated label and explanation. Without a form control it keeps its own value, starting
 * from `checked` and following later changes of it without notifying.
 */
@Component({
  selector: 'qor-checkbox',
  imports: [TranslatePipe],
  template: `
    <label class="choice" [class.disabled]="isDisabled()">
      <input
        #box
        type="checkbox"
        [checked]="!!currentValue()"
        [disabled]="isDisabled()"
        (change)="toggle(box.checked)"
        (blur)="touch()"
      />
      <span class="texts">
        <span class="label">{{ label() | translate }}</span>
        @if (explanation()) {
          <span class="explanation">{{ explanation() | translate }}</span>
        }
      </span>
    </label>
  `,
  styleUrl: './choice.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CheckboxComponent extends BoundControl<boolean> {
  readonly label = input('');
  readonly explanation = input('');
  readonly checked = input(false);

  constructor() {
    super();
    effect(() => this.followInput(this.checked()));
  }

  protected toggle(checked: boolean): void {
    this.change(checked);
    this.touch();
  }
}

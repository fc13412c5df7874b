import { ChangeDetectionStrategy, Component, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { BoundControl } from './bound-control';
import { nextFieldId } from './field-id';

/** One choice of a radio group; `additionalElement` places the group's projected content beside it. */
export interface RadioOption<T = unknown> {
  readonly label: string;
  readonly value: T;
  readonly explanation?: string;
  readonly additionalElement?: boolean;
}

/** One radio button per option, with its translated label and explanation. */
@Component({
  selector: 'qor-radio-group',
  imports: [TranslatePipe],
  template: `
    @for (option of options(); track $index) {
      <div class="option">
        <label class="choice" [class.disabled]="isDisabled()">
          <input
            type="radio"
            [name]="name"
            [checked]="option.value === currentValue()"
            [disabled]="isDisabled()"
            (change)="choose(option.value)"
            (blur)="touch()"
          />
          <span class="texts">
            <span class="label">{{ option.label | translate }}</span>
            @if (option.explanation) {
              <span class="explanation">{{ option.explanation | translate }}</span>
            }
          </span>
        </label>
        @if (option.additionalElement) {
          <div class="additional"><ng-content /></div>
        }
      </div>
    }
  `,
  styleUrl: './choice.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { role: 'radiogroup' },
})
export class RadioGroupComponent<T = unknown> extends BoundControl<T> {
  readonly options = input<readonly RadioOption<T>[]>([]);

  protected readonly name = nextFieldId();

  protected choose(value: T): void {
    this.change(value);
    this.touch();
  }
}

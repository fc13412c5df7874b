import { ChangeDetectionStrategy, Component, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

/** A form row: a label column with an explanation on the left, the projected control on the right. */
@Component({
  selector: 'qor-form-row',
  imports: [TranslatePipe],
  template: `
    @if (label() || explanation()) {
      <div class="texts">
        @if (label()) {
          <span class="label">{{ label() | translate }}</span>
        }
        @if (explanation()) {
          <span class="explanation">{{ explanation() | translate }}</span>
        }
      </div>
    }
    <div class="control"><ng-content /></div>
  `,
  styles: `
    :host {
      display: flex;
      align-items: center;
      gap: 16px;
      padding: 8px 0;
    }

    .texts {
      display: flex;
      flex: 1 1 50%;
      flex-direction: column;
      gap: 2px;
    }

    .label {
      font-size: 16px;
    }

    .explanation {
      font-size: 14px;
      color: var(--foreground-fg-muted);
    }

    .control {
      display: flex;
      flex: 1 1 50%;
      justify-content: flex-end;
      min-width: 0;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class FormRowComponent {
  readonly label = input('');
  readonly explanation = input('');
}

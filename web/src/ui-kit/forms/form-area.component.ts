import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { IconButtonComponent } from '../buttons/icon-button.component';

/**
 * A card-like section of a form: a header with the headline, projected `.qor-form-area-header` content and an
 * optional help button, then the projected `qor-info-box`, then the rest of the content in a form element.
 */
@Component({
  selector: 'qor-form-area',
  imports: [IconButtonComponent, TranslatePipe],
  template: `
    <header>
      <h2>{{ headline() | translate }}</h2>
      <ng-content select=".qor-form-area-header" />
      @if (showHelp()) {
        <qor-icon-button class="help" icon="info" size="medium" (click)="helpClicked.emit()" />
      }
    </header>
    <ng-content select="qor-info-box" />
    <!-- The page saves through its own buttons: Enter in a field must not submit and reload. -->
    <form (submit)="$event.preventDefault()"><ng-content /></form>
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      gap: 12px;
      padding: 16px 24px 24px;
      border: 1px solid var(--foreground-fg-lines-outer);
      border-radius: 8px;
      background: var(--background-bg-cards);
    }

    header {
      display: flex;
      align-items: center;
      gap: 8px;
    }

    h2 {
      flex: 1;
      margin: 0;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class FormAreaComponent {
  readonly headline = input('');
  readonly showHelp = input(false);
  readonly helpClicked = output<void>();
}

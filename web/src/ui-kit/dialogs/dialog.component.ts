import { ChangeDetectionStrategy, Component, input } from '@angular/core';

export type DialogStyle = 'default' | 'info';

/** The frame of a modal dialog: header, content and actions in a column at most 95 % of the window high. */
@Component({
  selector: 'qor-dialog',
  template: '<ng-content />',
  styles: `
    :host {
      position: relative;
      display: flex;
      flex-direction: column;
      box-sizing: border-box;
      max-height: 95vh;
      border-radius: 8px;
      background: var(--background-bg-cards);
      color: var(--foreground-fg-default);
      box-shadow: var(--shadow-overlay);
    }

    :host(.info) {
      padding: 48px 64px 32px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class.info]': "dialogStyle() === 'info'" },
})
export class DialogComponent {
  readonly dialogStyle = input<DialogStyle>('default');
}

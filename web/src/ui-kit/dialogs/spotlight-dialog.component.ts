import { ChangeDetectionStrategy, Component, contentChild, input, output } from '@angular/core';

import { IconButtonComponent } from '../buttons/icon-button.component';
import { IconComponent } from '../buttons/icon.component';
import { SpotlightDialogHeroComponent } from './spotlight-dialog-slots.component';

export type SpotlightIconTone = 'danger' | 'accent';

/**
 * The centred frame of alert-like dialogs: a close button, the hero picture or else the icon in a round bubble,
 * the body and the actions.
 */
@Component({
  selector: 'qor-spotlight-dialog',
  imports: [IconButtonComponent, IconComponent],
  template: `
    <qor-icon-button class="close" icon="close" size="medium" tabindex="-1" (click)="closeClick.emit()" />
    @if (hero()) {
      <ng-content select="qor-spotlight-dialog-hero" />
    } @else if (icon(); as icon) {
      <div class="bubble" [class]="iconTone()"><qor-icon [icon]="icon" /></div>
    }
    <div class="body"><ng-content /></div>
    <ng-content select="qor-spotlight-dialog-actions" />
  `,
  styles: `
    :host {
      position: relative;
      display: flex;
      flex-direction: column;
      align-items: center;
      box-sizing: border-box;
      width: 626px;
      max-width: 100%;
      padding: 34px 48px 48px;
      border-radius: 8px;
      background: var(--background-bg-cards);
      color: var(--foreground-fg-default);
      text-align: center;
    }

    :host(.compact) {
      width: 480px;
    }

    .close {
      position: absolute;
      top: 6px;
      right: 6px;
    }

    .bubble {
      display: flex;
      align-items: center;
      justify-content: center;
      width: 72px;
      height: 72px;
      border-radius: 50%;
      font-size: 32px;
    }

    .bubble.danger {
      color: var(--modi-red);
      background: rgba(var(--modi-red-rgb), 0.22);
    }

    .bubble.accent {
      color: var(--accent-secondary);
      background: rgba(var(--accent-secondary-rgb), 0.22);
    }

    .body ::ng-deep h2 {
      margin: 32px 0 24px;
      font-size: 20px;
      text-align: center;
    }

    .body ::ng-deep p {
      max-width: 410px;
      margin-left: auto;
      margin-right: auto;
      font-size: 16px;
      font-weight: 500;
      text-align: center;
    }

    .body {
      width: 100%;
      margin-bottom: 24px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class.compact]': 'compact()' },
})
export class SpotlightDialogComponent {
  /** A `qor-icon` name, shown when there is no hero. */
  readonly icon = input<string>();
  readonly iconTone = input<SpotlightIconTone>('danger');
  readonly compact = input(false);

  readonly closeClick = output<void>();

  protected readonly hero = contentChild(SpotlightDialogHeroComponent);
}

import { ChangeDetectionStrategy, Component, input, output } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import type { ModeConfig } from '../../config/app-config';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { ModeIconComponent } from '../../ui-kit/modes/mode-icon.component';

/** A mode to start a discipline with: its coloured head with picture, its title and a play button. */
@Component({
  selector: 'zv-mode-card',
  imports: [IconButtonComponent, ModeIconComponent, TranslatePipe],
  template: `
    <div class="card" role="button" tabindex="0" [attr.data-mode]="mode().name" (click)="start.emit(mode().name)" (keydown.enter)="start.emit(mode().name)">
      <div class="head" [class]="'head bg-' + mode().color"><qor-mode-icon class="picture" [mode]="mode().icon" /></div>
      <div class="body">
        <div class="title" [innerHTML]="'COMMON-MODES-' + mode().name + '-HTML' | translate"></div>
        <qor-icon-button class="play" icon="play_arrow" size="medium" (click)="start.emit(mode().name)" />
      </div>
    </div>
  `,
  styles: `
    :host {
      display: block;
    }

    .card {
      display: flex;
      flex-direction: column;
      height: 100%;
      overflow: hidden;
      border-radius: 8px;
      background: var(--background-bg-cards);
      box-shadow: 0 1px 4px rgb(0 0 0 / 12%);
      cursor: pointer;
    }

    .head {
      display: flex;
      justify-content: flex-end;
      padding: 16px;
      color: #fff;
    }

    .picture {
      width: 64px;
      height: 64px;
    }

    .body {
      display: flex;
      align-items: center;
      gap: 8px;
      padding: 12px 16px;
    }

    .title {
      flex: 1;
      font-family: var(--font-headline);
      font-size: 16px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ModeCardComponent {
  readonly mode = input.required<ModeConfig>();
  readonly start = output<string>();
  // For a button that explains the mode; this card shows none.
  readonly openExplanation = output<string>();
}

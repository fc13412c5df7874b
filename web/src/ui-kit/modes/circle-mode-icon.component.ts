import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';

import { AppConfigService } from '../../config/app-config.service';
import { ModeIconComponent } from './mode-icon.component';

/** A mode's picture in white on a circle of the mode's colour; nothing for a mode the configuration does not know. */
@Component({
  selector: 'qor-circle-mode-icon',
  imports: [ModeIconComponent],
  template: `
    @if (mode(); as mode) {
      <div
        class="circle"
        [class]="'circle bg-' + mode.color"
        [style.width.px]="size()"
        [style.height.px]="size()"
        [style.border-width.px]="borderSize()"
      >
        <qor-mode-icon
          [mode]="mode.icon"
          [style.width.px]="iconSize()"
          [style.height.px]="iconSize()"
          [style.top.px]="innerPadding()"
          [style.left.px]="innerPadding()"
        />
      </div>
    }
  `,
  styles: `
    :host {
      display: inline-block;
    }

    .circle {
      position: relative;
      box-sizing: border-box;
      border-style: solid;
      border-color: var(--background-bg-cards, #fff);
      border-radius: 50%;
    }

    qor-mode-icon {
      position: absolute;
      color: #fff;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CircleModeIconComponent {
  /** A mode key such as "swiss". */
  readonly modeName = input.required<string>();
  /** The circle's diameter in px. */
  readonly size = input.required<number>();
  /** Between the circle and the picture, in px; a tenth of the size by default. */
  readonly padding = input<number>();
  readonly borderSize = input(0);

  private readonly config = inject(AppConfigService);

  protected readonly mode = computed(() => this.config.getModeConfig(this.modeName()));
  protected readonly innerPadding = computed(() => this.padding() ?? Math.round(this.size() * 0.1));
  protected readonly iconSize = computed(() => this.size() - 2 * this.innerPadding() - 2 * this.borderSize());
}

import { ChangeDetectionStrategy, Component, effect, input, signal, untracked } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { IconButtonComponent } from '../../../ui-kit/buttons/icon-button.component';
import { carouselIndex } from './carousel-index';
import { ChangelogImage } from './changelog-version';

/** The pictures of one version side by side, moved one visible width per step. */
@Component({
  selector: 'qor-changelog-carousel',
  imports: [IconButtonComponent, TranslatePipe],
  template: `
    <div class="label">{{ 'TOURNAMENT_LIST-CHANGELOG_VERSION' | translate }} {{ version() }}</div>
    <div class="viewport">
      <div class="strip" [style.transform]="'translateX(-' + index() * 100 + '%)'">
        @for (image of images(); track $index) {
          <img [src]="basePath() + image.src" [alt]="image.alt" />
        }
      </div>
    </div>
    @if (images().length > 1) {
      <div class="controls">
        <qor-icon-button class="previous" icon="chevron_left" size="small" (click)="moveTo(index() - 1)" />
        @for (image of images(); track $index) {
          <button
            type="button"
            class="dot"
            [class.active]="$index === index()"
            [attr.aria-label]="image.alt"
            (click)="moveTo($index)"
          ></button>
        }
        <qor-icon-button class="next" icon="chevron_right" size="small" (click)="moveTo(index() + 1)" />
      </div>
    }
  `,
  styles: `
    :host {
      position: relative;
      display: flex;
      flex-direction: column;
      height: 100%;
    }

    .label {
      position: absolute;
      top: 12px;
      left: 12px;
      z-index: 1;
      font-weight: 500;
    }

    .viewport {
      flex: 1;
      overflow: hidden;
    }

    .strip {
      display: flex;
      height: 100%;
      transition: transform 0.3s ease;
    }

    img {
      flex: 0 0 100%;
      width: 100%;
      height: 100%;
      object-fit: cover;
    }

    .controls {
      display: flex;
      align-items: center;
      justify-content: center;
      gap: 6px;
      padding: 8px;
    }

    .dot {
      width: 8px;
      height: 8px;
      padding: 0;
      border: none;
      border-radius: 50%;
      background: var(--foreground-fg-lines);
      cursor: pointer;
    }

    .dot.active {
      background: var(--accent-primary, currentColor);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ChangelogCarouselComponent {
  readonly images = input.required<readonly ChangelogImage[]>();
  readonly version = input.required<string>();
  /** Prefixed to every image source. */
  readonly basePath = input('');

  protected readonly index = signal(0);

  constructor() {
    // New pictures start from the first.
    effect(() => {
      this.images();
      untracked(() => this.index.set(0));
    });
  }

  protected moveTo(index: number): void {
    this.index.set(carouselIndex(index, this.images().length));
  }
}

import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';

import { HashUtil } from '../../engine/helpers/hash-util';
import { AVATAR_SCALE, avatarPattern } from './gravatar-pattern';

/** The user's round avatar, generated here from the e-mail address; nothing is fetched, nothing shown without one. */
@Component({
  selector: 'qor-gravatar-icon',
  template: `@if (pattern(); as pattern) {
    <svg viewBox="0 0 100 100" aria-hidden="true">
      <circle cx="50" cy="50" [attr.r]="radius" [attr.fill]="pattern.color" />
      @for (cell of pattern.cells; track $index) {
        <rect [attr.x]="cell.x" [attr.y]="cell.y" [attr.width]="cell.size" [attr.height]="cell.size" />
      }
    </svg>
  }`,
  styles: `
    :host {
      display: inline-block;
      width: 32px;
      height: 32px;
      overflow: hidden;
      border-radius: 50%;
      background: var(--accent-primary);
    }

    :host(.empty) {
      background: none;
    }

    svg {
      display: block;
      width: 100%;
      height: 100%;
    }

    rect {
      fill: rgba(var(--foreground-fg-emphasis-rgb), 0.9);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class.empty]': '!pattern()' },
})
export class GravatarIconComponent {
  readonly seed = input('');
  protected readonly radius = AVATAR_SCALE / 2;

  protected readonly pattern = computed(() => {
    const seed = this.seed().trim().toLowerCase();
    return seed === '' ? undefined : avatarPattern(HashUtil.hashString(seed));
  });
}

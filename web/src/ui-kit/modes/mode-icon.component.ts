import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';

export type ModeIconAlign = 'center' | 'left';

// Its bracket sits right of the picture's middle, so a centred one is shifted back.
const ELIMINATION_PICTURE = 'shared-assets/img/modes/elimination.svg';

/** The picture of a tournament mode in the current text colour: the file's symbol "icon" in a 48 by 48 box. */
@Component({
  selector: 'qor-mode-icon',
  template: `
    <svg viewBox="0 0 48 48" aria-hidden="true" [class.shifted]="shifted()">
      <use [attr.href]="mode() + '#icon'" />
    </svg>
  `,
  styles: `
    :host {
      display: inline-block;
      width: 48px;
      height: 48px;
      color: inherit;
    }

    svg {
      display: block;
      width: 100%;
      height: 100%;
      fill: currentColor;
    }

    .shifted {
      transform: translateX(-16.6%);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ModeIconComponent {
  /** The path of the mode's picture file. */
  readonly mode = input.required<string>();
  readonly align = input<ModeIconAlign>('center');

  protected readonly shifted = computed(() => this.align() === 'center' && this.mode() === ELIMINATION_PICTURE);
}

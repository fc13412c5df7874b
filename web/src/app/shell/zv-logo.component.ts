import { ChangeDetectionStrategy, Component, input } from '@angular/core';

const WORD = 'Brackora';
const LETTER_WIDTH = 13.5;

/** The product's word mark; narrow, only its first letter stays and the bars shrink. */
@Component({
  selector: 'zv-logo',
  template: `<svg viewBox="0 0 108 35" width="108" height="35" role="img" [attr.aria-label]="word">
    <rect class="bar first" x="0" y="0" height="5" />
    <rect class="bar second" x="0" y="7" height="5" />
    @for (letter of letters; track $index) {
      <text
        class="letter"
        [attr.x]="$index * letterWidth"
        y="34"
        [style.transform]="wide() || $first ? null : 'translateX(' + -$index * letterWidth + 'px)'"
        [class.hidden]="!wide() && !$first"
        >{{ letter }}</text
      >
    }
  </svg>`,
  styles: `
    :host {
      display: inline-block;
      width: 108px;
      height: 35px;
      color: var(--foreground-fg-emphasis);
    }

    :host(.narrow) {
      width: 32px;
      overflow: hidden;
    }

    svg {
      display: block;
      overflow: visible;
    }

    .bar,
    .letter {
      transition:
        width 0.2s cubic-bezier(0.645, 0.045, 0.355, 1),
        transform 0.2s cubic-bezier(0.645, 0.045, 0.355, 1),
        opacity 0.2s cubic-bezier(0.645, 0.045, 0.355, 1);
    }

    .bar {
      fill: var(--accent-primary);
    }

    .first {
      width: 48px;
    }

    .second {
      width: 28px;
    }

    :host(.narrow) .first {
      width: 10px;
    }

    :host(.narrow) .second {
      width: 0;
    }

    .letter {
      fill: currentColor;
      font-family: var(--font-headline);
      font-size: 24px;
      font-weight: 700;
    }

    .letter.hidden {
      opacity: 0;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class.narrow]': '!wide()' },
})
export class ZvLogoComponent {
  readonly wide = input(false);
  protected readonly word = WORD;
  protected readonly letters = [...WORD];
  protected readonly letterWidth = LETTER_WIDTH;
}

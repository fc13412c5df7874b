import { ChangeDetectionStrategy, Component, computed, effect, ElementRef, inject, input } from '@angular/core';

/** The number a counter stands for: the value itself, or the sum of a text such as "3 + 2". */
export function counterTotal(value: number | string | null | undefined): number {
  if (typeof value === 'number') return value;
  return String(value ?? '')
    .split('+')
    .map((part) => Number(part.trim()))
    .filter((part) => Number.isFinite(part))
    .reduce((sum, part) => sum + part, 0);
}

/** A small badge with a count; the text briefly grows whenever the number it stands for changes. */
@Component({
  selector: 'qor-counter-badge',
  template: '<span class="value">{{ value() }}</span>',
  styles: `
    :host {
      display: inline-flex;
      align-items: center;
      justify-content: center;
      min-width: 1.6em;
      padding: 0 6px;
      box-sizing: border-box;
      border-radius: 10px;
      background: var(--accent-secondary-light);
      color: var(--accent-secondary);
      font-family: var(--font-headline);
      font-weight: 700;
      line-height: 1.5;
    }

    .value {
      display: inline-block;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CounterBadgeComponent {
  readonly value = input<number | string>();

  private readonly host = inject<ElementRef<HTMLElement>>(ElementRef);
  private readonly total = computed(() => counterTotal(this.value()));
  private shownTotal: number | undefined;

  constructor() {
    effect(() => {
      const total = this.total();
      if (this.shownTotal !== undefined && total !== this.shownTotal) this.pulse();
      this.shownTotal = total;
    });
  }

  private pulse(): void {
    const text = this.host.nativeElement.querySelector('.value');
    // The test DOM has no animations; a page there must still count.
    text?.animate?.([{ transform: 'scale(1)' }, { transform: 'scale(1.75)', offset: 0.25 }, { transform: 'scale(1)' }], {
      duration: 200,
      easing: 'ease-out',
    });
  }
}

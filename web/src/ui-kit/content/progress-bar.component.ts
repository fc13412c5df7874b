import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';

/** How far a bar is filled, in per cent: nothing for a maximum of 0 or less, or a value that is no number. */
export function progressPercent(current: number, max: number): number {
  if (Number.isNaN(current) || Number.isNaN(max) || max <= 0 || current <= 0) return 0;
  return Math.min(100, (current / max) * 100);
}

/** A thin bar filled in the primary accent up to `current` of `max`. */
@Component({
  selector: 'qor-progress-bar',
  template: '<div class="fill" [style.width.%]="percent()"></div>',
  styles: `
    :host {
      display: block;
      height: 8px;
      border-radius: 6px;
      background: var(--accent-primary-light);
      overflow: hidden;
    }

    .fill {
      height: 100%;
      border-radius: 6px;
      background: var(--accent-primary);
      transition: width 0.1s;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: {
    role: 'progressbar',
    'aria-valuemin': '0',
    'aria-valuemax': '100',
    '[attr.aria-valuenow]': 'percent()',
  },
})
export class ProgressBarComponent {
  readonly max = input.required<number>();
  readonly current = input.required<number>();

  protected readonly percent = computed(() => progressPercent(Number(this.current()), Number(this.max())));
}

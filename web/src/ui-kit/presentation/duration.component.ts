import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { filter } from 'rxjs';

import { DateValue, readDate } from '../dates/read-date';
import { ClockService } from './clock.service';
import { clockDuration, DurationFormat, elapsedSeconds, letterDurationParts } from './duration-text';

/**
 * The time elapsed since `date`, in steps of five seconds, recomputed at every five-second tick of the clock (every
 * `updateTimeDivider`-th of them) and when an input changes. A date in the future shows the zero text; an
 * unreadable one shows nothing.
 */
@Component({
  selector: 'qor-duration',
  imports: [TranslatePipe],
  template: `@if (seconds(); as seconds) {@if (format() === 'clock') {{{ clock() }}} @else {@for (
        part of parts();
        track part.letter
      ) {{{ $first ? '' : ' ' }}{{ part.value }}<abbr [title]="part.titleKey | translate">{{ part.letter }}</abbr>}}}`,
  styles: `
    abbr {
      text-decoration: none;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DurationComponent {
  readonly date = input.required<DateValue | null | undefined>();
  readonly updateTimeDivider = input(1);
  readonly format = input<DurationFormat>('letter');

  private readonly tick = toSignal(
    inject(ClockService).fiveSeconds$.pipe(filter((_, index) => index % Math.max(1, this.updateTimeDivider()) === 0)),
  );

  // Wrapped so that zero seconds still counts as something to show.
  protected readonly seconds = computed(() => {
    this.tick();
    const start = readDate(this.date());
    return start ? { value: elapsedSeconds(Date.now() - start.getTime()) } : undefined;
  });
  protected readonly parts = computed(() => letterDurationParts(this.seconds()?.value ?? 0));
  protected readonly clock = computed(() => clockDuration(this.seconds()?.value ?? 0));
}

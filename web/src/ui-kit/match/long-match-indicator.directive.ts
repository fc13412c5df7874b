import { DestroyRef, Directive, effect, ElementRef, inject, input } from '@angular/core';

import { MatchStart, reevaluationInterval, startTimeOf, tintAlpha } from './long-match-tint';

/**
 * Tints a running match's element in the error red the longer it overruns the expected duration (average plus
 * tolerance), growing to full strength over `transitionDuration` seconds.
 */
@Directive({ selector: '[qorLongMatchIndicator]' })
export class LongMatchIndicatorDirective {
  /** The match's start: a date, milliseconds since the epoch or an ISO-8601 text. */
  readonly qorLongMatchIndicator = input<MatchStart>();
  /** Milliseconds. */
  readonly averageMatchDuration = input(0);
  readonly thresholdMinutes = input(0);
  /** Seconds. */
  readonly transitionDuration = input(300);
  readonly enabled = input(false);

  private readonly style = inject<ElementRef<HTMLElement>>(ElementRef).nativeElement.style;
  private timer?: ReturnType<typeof setInterval>;
  private transitionSet = false;

  constructor() {
    effect(() => {
      this.stop();
      const start = startTimeOf(this.qorLongMatchIndicator());
      const settings = {
        averageMatchDuration: this.averageMatchDuration(),
        thresholdMinutes: this.thresholdMinutes(),
        transitionDuration: this.transitionDuration(),
      };
      if (!this.enabled() || start === undefined || !(settings.averageMatchDuration > 0)) {
        this.tint(0);
        return;
      }
      const evaluate = () => this.tint(tintAlpha(Date.now() - start, settings));
      evaluate();
      this.timer = setInterval(evaluate, reevaluationInterval(settings.transitionDuration));
    });
    inject(DestroyRef).onDestroy(() => this.stop());
  }

  private tint(alpha: number): void {
    if (!this.transitionSet) {
      this.style.transition = 'background-color 0.3s linear';
      this.transitionSet = true;
    }
    if (alpha > 0) this.style.backgroundColor = `rgba(var(--error-red-rgb), ${alpha})`;
    else this.style.removeProperty('background-color');
  }

  private stop(): void {
    clearInterval(this.timer);
    this.timer = undefined;
  }
}

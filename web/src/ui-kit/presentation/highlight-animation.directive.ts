import { DestroyRef, Directive, effect, ElementRef, inject, input } from '@angular/core';

import { readDate } from '../dates/read-date';
import { highlightKeyframes } from './highlight-keyframes';

/** The class of the overlay that flashes over the host. */
export const HIGHLIGHT_BOX_CLASS = 'qorHighlightAnimationBox';

/**
 * Flashes an overlay over its host while the start time is less than `duration` seconds ago. A host shown later
 * continues the same fade where it stands instead of restarting it; a start time in the future starts it at its
 * beginning. Nothing flashes for an unreadable start time or a duration of 0 or less.
 */
@Directive({ selector: '[qorHighlightAnimation]' })
export class HighlightAnimationDirective {
  /** An ISO text or milliseconds. */
  readonly startTime = input<string | number | null>();
  /** Seconds. */
  readonly duration = input(120);

  private readonly host = inject<ElementRef<HTMLElement>>(ElementRef).nativeElement;
  private running: { animation: Animation; overlay: HTMLElement } | undefined;

  constructor() {
    effect(() => this.restart(this.startTime(), this.duration()));
    inject(DestroyRef).onDestroy(() => this.discard());
  }

  private restart(startTime: string | number | null | undefined, durationS: number): void {
    this.discard();
    const start = readDate(startTime);
    if (!start || !(durationS > 0)) return;
    const durationMs = durationS * 1000;
    const elapsed = Math.max(0, Date.now() - start.getTime());
    if (elapsed >= durationMs) return;
    const overlay = document.createElement('div');
    overlay.className = HIGHLIGHT_BOX_CLASS;
    // The overlay covers its host, which therefore places it.
    if (getComputedStyle(this.host).position === 'static') this.host.style.position = 'relative';
    this.host.appendChild(overlay);
    const animation = overlay.animate(highlightKeyframes(durationS), { duration: durationMs });
    animation.currentTime = elapsed;
    const running = { animation, overlay };
    animation.onfinish = () => {
      overlay.remove();
      if (this.running === running) this.running = undefined;
    };
    this.running = running;
  }

  private discard(): void {
    if (!this.running) return;
    this.running.animation.cancel();
    this.running.overlay.remove();
    this.running = undefined;
  }
}

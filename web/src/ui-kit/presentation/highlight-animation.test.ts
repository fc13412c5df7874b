import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { recordAnimations } from '../testing/recorded-animations';
import { HIGHLIGHT_BOX_CLASS, HighlightAnimationDirective } from './highlight-animation.directive';
import { highlightKeyframes } from './highlight-keyframes';

@Component({
  imports: [HighlightAnimationDirective],
  template: '<div class="row" qorHighlightAnimation [startTime]="start()" [duration]="duration()"></div>',
})
class Host {
  readonly start = signal<string | number | null>(null);
  readonly duration = signal(120);
}

const NOW = new Date('2024-05-01T12:00:00Z').getTime();
const offsets = (keyframes: Keyframe[]) =>
  keyframes.map((frame) => [Math.round((frame.offset ?? Number.NaN) * 1e6) / 1e6, frame['opacity']]);

describe('qorHighlightAnimation', () => {
  let animations: ReturnType<typeof recordAnimations>;

  beforeEach(() => {
    vi.useFakeTimers({ now: NOW });
    animations = recordAnimations();
  });
  afterEach(() => {
    animations.restore();
    vi.useRealTimers();
  });

  function flash(start: string | number | null, duration = 120) {
    const fixture = TestBed.createComponent(Host);
    fixture.componentInstance.start.set(start);
    fixture.componentInstance.duration.set(duration);
    fixture.detectChanges();
    const row = fixture.nativeElement.querySelector('.row') as HTMLElement;
    return { fixture, overlays: () => row.querySelectorAll(`.${HIGHLIGHT_BOX_CLASS}`) };
  }

  it('flashes only the remaining 20 seconds of a match that started 100 seconds ago', () => {
    const { overlays } = flash(new Date(NOW - 100_000).toISOString());
    expect(overlays()).toHaveLength(1);
    expect(animations.calls).toHaveLength(1);
    const [call] = animations.calls;
    expect(call.element).toBe(overlays()[0]);
    expect(call.options.duration).toBe(120_000);
    expect(call.animation.currentTime).toBe(100_000);
    expect(offsets(call.keyframes)).toEqual([
      [0, 0],
      [0.004, 0.8],
      [0.008, 0.5],
      [1, 0],
    ]);
    call.finish();
    expect(overlays()).toHaveLength(0);
  });

  it.each([
    { duration: 0.5, keyframes: [[0, 0], [0.96, 0.8], [1, 0.5], [1, 0]] },
    { duration: 0.3, keyframes: [[0, 0], [1, 0.8], [1, 0.5], [1, 0]] },
    { duration: 1.2, keyframes: [[0, 0], [0.4, 0.8], [0.8, 0.5], [1, 0]] },
  ])('keeps the offsets of a $duration s fade inside 0..1, in order', ({ duration, keyframes }) => {
    expect(offsets(highlightKeyframes(duration))).toEqual(keyframes);
  });

  it.each([
    { case: 'a duration of 0', start: NOW - 1_000, duration: 0 },
    { case: 'a negative duration', start: NOW - 1_000, duration: -5 },
    { case: 'an unreadable start', start: 'soon', duration: 120 },
    { case: 'no start', start: null, duration: 120 },
    { case: 'a start longer ago than the duration', start: NOW - 121_000, duration: 120 },
  ])('shows nothing for $case', ({ start, duration }) => {
    expect(flash(start, duration).overlays()).toHaveLength(0);
    expect(animations.calls).toHaveLength(0);
  });

  it('starts a start in the future at the beginning, and a new start replaces the running flash', () => {
    const { fixture, overlays } = flash(NOW + 30_000);
    expect(overlays()).toHaveLength(1);
    expect(animations.calls[0].animation.currentTime).toBe(0);
    fixture.componentInstance.start.set(NOW - 10_000);
    fixture.detectChanges();
    expect(overlays()).toHaveLength(1);
    expect(animations.calls.map((call) => call.animation.playState)).toEqual(['idle', 'running']);
    expect(animations.calls[1].animation.currentTime).toBe(10_000);
  });
});

import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { LongMatchIndicatorDirective } from './long-match-indicator.directive';
import { MatchStart } from './long-match-tint';

const MINUTE = 60_000;
const NOW = Date.parse('2026-05-01T12:00:00Z');

@Component({
  imports: [LongMatchIndicatorDirective],
  template: `<div
    [qorLongMatchIndicator]="start()"
    [averageMatchDuration]="average()"
    [thresholdMinutes]="threshold()"
    [transitionDuration]="transition()"
    [enabled]="enabled()"
  ></div>`,
})
class RunningMatch {
  readonly start = signal<MatchStart>(NOW);
  readonly average = signal(10 * MINUTE);
  readonly threshold = signal(2);
  readonly transition = signal(300);
  readonly enabled = signal(true);
}

function runningMatch(changes: Partial<Record<keyof RunningMatch, unknown>> = {}) {
  const fixture = TestBed.createComponent(RunningMatch);
  for (const [name, value] of Object.entries(changes)) {
    (fixture.componentInstance[name as keyof RunningMatch] as ReturnType<typeof signal>).set(value);
  }
  fixture.detectChanges();
  const element = (fixture.nativeElement as HTMLElement).querySelector('div') as HTMLElement;
  return { fixture, background: () => element.style.backgroundColor, element };
}

/** The background of a tint of this alpha. */
const tinted = (alpha: number) => `rgba(var(--error-red-rgb), ${alpha})`;

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(NOW);
});

afterEach(() => vi.useRealTimers());

describe('qorLongMatchIndicator', () => {
  it('tints from the limit on, growing over the transition, looked at every 5 seconds', async () => {
    const { background, element } = runningMatch();
    expect(background()).toBe('');
    expect(element.style.transition).toBe('background-color 0.3s linear');

    await vi.advanceTimersByTimeAsync(12 * MINUTE);
    expect(background()).toBe('');
    await vi.advanceTimersByTimeAsync(2.5 * MINUTE);
    expect(background()).toBe(tinted(0.2));
    await vi.advanceTimersByTimeAsync(2.5 * MINUTE);
    expect(background()).toBe(tinted(0.4));
    await vi.advanceTimersByTimeAsync(60 * MINUTE);
    expect(background()).toBe(tinted(0.4));
  });

  it.each([
    { what: 'a start of 0', changes: { start: 0 } },
    { what: 'an unreadable start', changes: { start: 'x' } },
    { what: 'no start', changes: { start: undefined } },
    { what: 'a switched-off indicator', changes: { enabled: false } },
    { what: 'no average', changes: { average: 0 } },
    { what: 'an average that is no number', changes: { average: Number.NaN } },
  ])('never tints with $what', async ({ changes }) => {
    const { background } = runningMatch(changes);
    await vi.advanceTimersByTimeAsync(120 * MINUTE);
    expect(background()).toBe('');
  });

  it.each([
    { start: new Date(NOW - 15 * MINUTE), alpha: 0.24 },
    { start: new Date(NOW - 15 * MINUTE).toISOString(), alpha: 0.24 },
    { start: NOW - 13 * MINUTE, alpha: 0.08 },
  ])('reads the start $start', async ({ start, alpha }) => {
    const { background } = runningMatch({ start });
    expect(background()).toBe(tinted(alpha));
  });

  it('tints fully past the limit without a transition and looks again every second', async () => {
    const { background } = runningMatch({ transition: 0 });
    await vi.advanceTimersByTimeAsync(12 * MINUTE);
    expect(background()).toBe('');
    await vi.advanceTimersByTimeAsync(1_000);
    expect(background()).toBe(tinted(0.4));
    expect(vi.getTimerCount()).toBe(1);
  });

  it('counts a tolerance that is no number as none', async () => {
    const { background } = runningMatch({ threshold: Number.NaN, start: NOW - 11 * MINUTE });
    expect(background()).toBe(tinted(0.08));
  });

  it('removes the tint and stops looking when switched off, and when the element goes', async () => {
    const { fixture, background } = runningMatch({ start: NOW - 20 * MINUTE });
    expect(background()).toBe(tinted(0.4));
    fixture.componentInstance.enabled.set(false);
    fixture.detectChanges();
    expect(background()).toBe('');
    expect(vi.getTimerCount()).toBe(0);

    fixture.componentInstance.enabled.set(true);
    fixture.detectChanges();
    expect(vi.getTimerCount()).toBe(1);
    fixture.destroy();
    expect(vi.getTimerCount()).toBe(0);
  });
});

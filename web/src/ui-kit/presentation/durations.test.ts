import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { provideEnglishTranslations } from '../testing/english-translations';
import { ClockService } from './clock.service';
import { DurationComponent } from './duration.component';
import { DurationFormat } from './duration-text';

@Component({
  imports: [DurationComponent],
  template: '<qor-duration [date]="date()" [format]="format()" [updateTimeDivider]="divider()" />',
})
class Host {
  readonly date = signal<Date | string | number | null>(null);
  readonly format = signal<DurationFormat>('letter');
  readonly divider = signal(1);
}

const NOW = new Date('2024-05-01T12:00:00Z').getTime();

describe('qor-duration', () => {
  beforeEach(() => {
    vi.useFakeTimers({ now: NOW });
    TestBed.configureTestingModule({ providers: [provideEnglishTranslations()] });
  });
  afterEach(() => vi.useRealTimers());

  async function shown(date: Date | string | number | null, format: DurationFormat = 'letter') {
    const fixture = TestBed.createComponent(Host);
    fixture.componentInstance.date.set(date);
    fixture.componentInstance.format.set(format);
    fixture.detectChanges();
    await vi.advanceTimersByTimeAsync(0);
    fixture.detectChanges();
    const element = fixture.nativeElement.querySelector('qor-duration') as HTMLElement;
    return { fixture, element, text: () => element.textContent ?? '' };
  }

  it.each([
    { elapsed: 2, format: 'letter', text: '5s' },
    { elapsed: 61, format: 'letter', text: '1m 5s' },
    { elapsed: 62, format: 'clock', text: '01:05' },
    { elapsed: 3_700, format: 'letter', text: '1h 1m' },
    { elapsed: 3_700, format: 'clock', text: '01:01:40' },
    { elapsed: 90_000, format: 'letter', text: '1d 1h' },
    { elapsed: 0, format: 'letter', text: '0s' },
    { elapsed: 0, format: 'clock', text: '00' },
    // A start in the future (a clock ahead of this one) shows the zero text.
    { elapsed: -30, format: 'letter', text: '0s' },
    { elapsed: -30, format: 'clock', text: '00' },
  ] as const)('shows $elapsed s as "$text" in the $format format', async ({ elapsed, format, text }) => {
    expect((await shown(NOW - elapsed * 1000, format)).text()).toBe(text);
  });

  it('names each unit in full and reads dates, texts and milliseconds alike', async () => {
    const { element } = await shown(new Date(NOW - 61_000).toISOString());
    expect([...element.querySelectorAll('abbr')].map((unit) => [unit.textContent, unit.title])).toEqual([
      ['m', 'Minutes'],
      ['s', 'Seconds'],
    ]);
    expect((await shown(new Date(NOW - 61_000))).text()).toBe('1m 5s');
  });

  it.each([null, 'yesterday-ish', Number.NaN])('shows nothing for the unreadable date %s', async (date) => {
    expect((await shown(date)).text()).toBe('');
  });

  it('counts on at every five-second tick, with a divider only at every n-th', async () => {
    const { fixture, text } = await shown(NOW - 2_000);
    expect(text()).toBe('5s');
    await vi.advanceTimersByTimeAsync(5_000);
    fixture.detectChanges();
    expect(text()).toBe('10s');

    const slow = await shown(Date.now() - 2_000);
    slow.fixture.componentInstance.divider.set(3);
    slow.fixture.detectChanges();
    await vi.advanceTimersByTimeAsync(10_000);
    slow.fixture.detectChanges();
    expect(slow.text()).toBe('5s');
    await vi.advanceTimersByTimeAsync(5_000);
    slow.fixture.detectChanges();
    expect(slow.text()).toBe('20s');
  });

  it('gives each subscriber the date at once, then every second or five', async () => {
    const clock = TestBed.inject(ClockService);
    const seconds: number[] = [];
    const fives: number[] = [];
    const subscriptions = [
      clock.seconds$.subscribe((date) => seconds.push(date.getTime() - NOW)),
      clock.fiveSeconds$.subscribe((date) => fives.push(date.getTime() - NOW)),
    ];
    await vi.advanceTimersByTimeAsync(0);
    expect([seconds, fives]).toEqual([[0], [0]]);
    await vi.advanceTimersByTimeAsync(5_000);
    expect(seconds).toEqual([0, 1_000, 2_000, 3_000, 4_000, 5_000]);
    expect(fives).toEqual([0, 5_000]);
    subscriptions.forEach((subscription) => subscription.unsubscribe());
  });
});

import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideTranslateService } from '@ngx-translate/core';

import { recordAnimations } from '../testing/recorded-animations';
import { EASE_IN_QUART, EASE_OUT_QUART, slimeyMoveKeyframes } from './slimey-highlight';
import { SlimeyItem, SlimeySelectorComponent } from './slimey-selector.component';
import { startOffset, visibleLimit } from './points-strip';

describe('slimeyMoveKeyframes', () => {
  const box = (left: number, width: number) => ({ left, top: 0, width, height: 30 });
  const edges = (frames: Keyframe[]) => frames.map((frame) => [frame['left'], frame['width'], frame.offset, frame.easing]);

  it('to the right: the right edge 60 % of the way, then the left edge, then both settle', () => {
    expect(edges(slimeyMoveKeyframes(box(0, 40), box(100, 40)))).toEqual([
      ['0px', '40px', 0, EASE_IN_QUART],
      ['0px', '100px', 1 / 3, 'linear'],
      ['60px', '40px', 0.5, EASE_OUT_QUART],
      ['100px', '40px', 1, undefined],
    ]);
  });

  it('to the left: the left edge 60 % of the way first, then the right edge, then both settle', () => {
    expect(edges(slimeyMoveKeyframes(box(100, 40), box(0, 60)))).toEqual([
      ['100px', '40px', 0, EASE_IN_QUART],
      ['40px', '100px', 1 / 3, 'linear'],
      ['40px', '52px', 0.5, EASE_OUT_QUART],
      ['0px', '60px', 1, undefined],
    ]);
  });
});

describe('the points strip', () => {
  it.each([
    { width: 400, limit: 10 },
    { width: 72, limit: 0 },
    { width: 40, limit: 0 },
    { width: 104, limit: 1 },
  ])('fits $limit cells in $width px', ({ width, limit }) => expect(visibleLimit(width)).toBe(limit));

  it.each([
    { value: 15, max: 20, reverse: false, offset: 160 },
    { value: 3, max: 20, reverse: false, offset: 0 },
    { value: 15, max: 20, reverse: true, offset: 1760 },
    { value: 15, max: 20, reverse: true, range: 500, offset: 500 },
  ])('starts at $offset px for $value of $max (reverse: $reverse)', ({ value, max, reverse, range, offset }) =>
    expect(startOffset(value, max, 10, reverse, range ?? 5000)).toBe(offset),
  );
});

@Component({
  imports: [SlimeySelectorComponent],
  template: `<qor-slimey-selector [items]="items" [value]="value()" (valueChanged)="changes.push($event)" />`,
})
class SlimeyHost {
  readonly items: SlimeyItem<string>[] = [
    { label: 'ALL', value: 'all' },
    { label: 'OPEN', value: 'open' },
    { label: 'DONE', value: 'done', disabled: true },
  ];
  readonly value = signal<string | null>('all');
  readonly changes: (string | null)[] = [];
}

describe('qor-slimey-selector', () => {
  let animations: ReturnType<typeof recordAnimations>;
  beforeEach(() => {
    animations = recordAnimations();
    vi.useFakeTimers();
  });
  afterEach(() => {
    animations.restore();
    vi.useRealTimers();
  });

  async function setUp() {
    TestBed.configureTestingModule({ providers: [provideTranslateService()] });
    const fixture = TestBed.createComponent(SlimeyHost);
    // Fake timers hold back the scheduled checks, so the test runs them itself.
    fixture.detectChanges();
    const element = fixture.nativeElement as HTMLElement;
    const buttons = [...element.querySelectorAll<HTMLButtonElement>('.option')];
    buttons.forEach((button, index) => {
      Object.defineProperties(button, {
        offsetLeft: { value: 4 + index * 60 },
        offsetTop: { value: 4 },
        offsetWidth: { value: 56 },
        offsetHeight: { value: 32 },
      });
    });
    const highlight = element.querySelector<HTMLElement>('.highlight')!;
    return { fixture, host: fixture.componentInstance, buttons, highlight };
  }

  it('only remembers choices for 200 ms, then places the remembered one, then glides in three phases', async () => {
    const { fixture, host, buttons, highlight } = await setUp();
    buttons[1].click();
    fixture.detectChanges();
    expect(host.changes).toEqual(['open']);
    expect(highlight.style.left).toBe('');
    expect(animations.calls).toEqual([]);

    await vi.advanceTimersByTimeAsync(200);
    fixture.detectChanges();
    expect([highlight.style.left, highlight.style.width, highlight.style.borderRadius]).toEqual(['64px', '56px', '16px']);
    expect(animations.calls.map((call) => [call.keyframes.length, call.options.duration])).toEqual([[2, 200]]);

    buttons[0].click();
    fixture.detectChanges();
    expect(highlight.style.left).toBe('4px');
    const move = animations.calls[1];
    expect([move.keyframes.length, move.options.duration]).toEqual([4, 300]);
    expect(move.keyframes.map((frame) => frame.offset)).toEqual([0, 1 / 3, 0.5, 1]);
  });

  it('a disabled button does nothing; a value matching none removes the highlight and emits null', async () => {
    const { fixture, host, buttons, highlight } = await setUp();
    await vi.advanceTimersByTimeAsync(200);
    fixture.detectChanges();
    buttons[2].click();
    expect(host.changes).toEqual([]);

    host.value.set('archived');
    fixture.detectChanges();
    expect(host.changes).toEqual([null]);
    expect(highlight.style.opacity).toBe('0');
    expect(animations.calls.at(-1)?.options.duration).toBe(100);
  });
});

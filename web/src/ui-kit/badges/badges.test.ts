import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideTranslateService } from '@ngx-translate/core';

import { recordAnimations } from '../testing/recorded-animations';
import { BucketBadgeComponent } from './bucket-badge.component';
import { ColorCircleDirective } from './color-circle.directive';
import { CounterBadgeComponent, counterTotal } from './counter-badge.component';
import { StateTagComponent } from './state-tag.component';

@Component({
  imports: [CounterBadgeComponent, StateTagComponent, BucketBadgeComponent, ColorCircleDirective],
  template: `
    <qor-counter-badge [value]="count()" />
    <qor-state-tag [state]="state()" />
    <qor-bucket-badge color="petrol" code="A" />
    <button qorColorCircle color="lila">lila</button>
  `,
})
class BadgesHost {
  readonly count = signal<number | string>('4 + 1');
  readonly state = signal('finished');
}

async function setUp() {
  TestBed.configureTestingModule({ providers: [provideTranslateService()] });
  const fixture = TestBed.createComponent(BadgesHost);
  await fixture.whenStable();
  return { fixture, host: fixture.componentInstance, element: fixture.nativeElement as HTMLElement };
}

describe('counterTotal', () => {
  it.each([
    { value: 7, total: 7 },
    { value: '4 + 1', total: 5 },
    { value: '3 + 2 + 10', total: 15 },
    { value: '12', total: 12 },
    { value: '', total: 0 },
    { value: undefined, total: 0 },
  ])('counts $value as $total', ({ value, total }) => expect(counterTotal(value)).toBe(total));
});

describe('qor-counter-badge', () => {
  let animations: ReturnType<typeof recordAnimations>;
  beforeEach(() => (animations = recordAnimations()));
  afterEach(() => animations.restore());

  it('shows "4 + 1" unchanged and grows briefly only when the number it stands for changes', async () => {
    const { fixture, host, element } = await setUp();
    expect(element.querySelector('qor-counter-badge')?.textContent).toBe('4 + 1');
    expect(animations.calls).toEqual([]);

    host.count.set('5');
    await fixture.whenStable();
    expect(animations.calls).toEqual([]);

    host.count.set('4 + 2');
    await fixture.whenStable();
    expect(animations.calls).toHaveLength(1);
    expect(animations.calls[0].keyframes.map((frame) => frame['transform'])).toEqual([
      'scale(1)',
      'scale(1.75)',
      'scale(1)',
    ]);
    expect(animations.calls[0].options.duration).toBe(200);
  });
});

describe('qor-state-tag', () => {
  it.each([
    { state: 'planned', color: 'red' },
    { state: 'ready', color: 'petrol' },
    { state: 'check-in', color: 'petrol' },
    { state: 'running', color: 'green' },
    { state: 'pre-registration', color: 'blue' },
    { state: 'finished', color: 'muted' },
  ])('shows $state in $color', async ({ state, color }) => {
    const { fixture, host, element } = await setUp();
    host.state.set(state);
    await fixture.whenStable();
    const tag = element.querySelector<HTMLElement>('qor-state-tag')!;
    expect(tag.dataset['color']).toBe(color);
    expect(tag.style.getPropertyValue('--qor-state-tag-rgb')).toBe(color === 'muted' ? '' : `var(--modi-${color}-rgb)`);
    expect(tag.textContent?.trim()).toBe(`COMMON-TOURNAMENT_STATE-${state}`);
  });
});

describe('bucket badge and colour circle', () => {
  it('use the background class of their colour', async () => {
    const { element } = await setUp();
    expect(element.querySelector('qor-bucket-badge')?.className).toBe('bg-modi-petrol');
    expect(element.querySelector('qor-bucket-badge')?.textContent).toBe('A');
    expect([...element.querySelector('button')!.classList].sort()).toEqual(['bg-modi-lila', 'qor-color-circle']);
  });
});

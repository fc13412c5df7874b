import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import {
  SCROLL_END_PAUSE_MS,
  SCROLL_RETURN_MS,
  SCROLL_START_DELAY_MS,
  ScrollContainerComponent,
} from './scroll-container.component';

@Component({
  imports: [ScrollContainerComponent],
  template: `<qor-scroll-container [automaticScrolling]="automatic()" [scrollSpeed]="speed()" [columns]="columns()">
    <p>rows</p>
  </qor-scroll-container>`,
})
class Host {
  readonly automatic = signal(true);
  readonly speed = signal(20);
  readonly columns = signal(1);
}

/** A container of a fixed height over content of another, as the test DOM has no layout. */
function sized(element: HTMLElement, property: 'clientHeight' | 'offsetHeight', height: number): void {
  Object.defineProperty(element, property, { configurable: true, get: () => height });
}

describe('qor-scroll-container', () => {
  let scrolledBack: ScrollToOptions[];

  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'requestAnimationFrame', 'cancelAnimationFrame', 'performance', 'Date'] });
    scrolledBack = [];
    Element.prototype.scrollTo = function (options?: ScrollToOptions | number) {
      scrolledBack.push(options as ScrollToOptions);
    } as Element['scrollTo'];
  });
  afterEach(() => vi.useRealTimers());

  async function container(visible: number, content: number) {
    const fixture = TestBed.createComponent(Host);
    const host = fixture.nativeElement.querySelector('qor-scroll-container') as HTMLElement;
    sized(host, 'clientHeight', visible);
    sized(host.querySelector('.content') as HTMLElement, 'offsetHeight', content);
    fixture.detectChanges();
    const settle = async (ms: number) => {
      await vi.advanceTimersByTimeAsync(ms);
      fixture.detectChanges();
      await vi.advanceTimersByTimeAsync(0);
    };
    return { fixture, host, settle };
  }

  it('never scrolls a list at most 10 px taller than itself', async () => {
    const { host, settle } = await container(300, 310);
    await settle(SCROLL_START_DELAY_MS + 10_000);
    expect(host.scrollTop).toBe(0);
  });

  it('waits two seconds, scrolls at five times the speed, rests at the end, goes back and starts again', async () => {
    const { host, settle } = await container(300, 500);
    await settle(SCROLL_START_DELAY_MS - 100);
    expect(host.scrollTop).toBe(0);
    await settle(1_100);
    // 100 px a second for the second after the first frame.
    expect(host.scrollTop).toBeGreaterThan(80);
    expect(host.scrollTop).toBeLessThan(110);
    await settle(1_500);
    expect(host.scrollTop).toBe(200);
    await settle(SCROLL_END_PAUSE_MS);
    expect(scrolledBack).toEqual([{ top: 0, behavior: 'smooth' }]);
    await settle(SCROLL_RETURN_MS - 500);
    expect(host.scrollTop).toBe(200);
    await settle(1_000);
    expect(host.scrollTop).toBeGreaterThan(80);
    expect(host.scrollTop).toBeLessThan(110);
  });

  it('stops at the top when automatic scrolling is switched off, and lays columns out as a grid', async () => {
    const { fixture, host, settle } = await container(300, 500);
    await settle(SCROLL_START_DELAY_MS + 1_000);
    expect(host.scrollTop).toBeGreaterThan(0);
    fixture.componentInstance.automatic.set(false);
    await settle(0);
    expect(host.scrollTop).toBe(0);
    await settle(1_000);
    expect(host.scrollTop).toBe(0);
    expect(host.classList.contains('manual')).toBe(true);
    expect(host.classList.contains('automatic')).toBe(false);

    fixture.componentInstance.columns.set(3);
    await settle(0);
    const content = host.querySelector('.content') as HTMLElement;
    expect(content.classList.contains('grid')).toBe(true);
    expect(content.style.gridTemplateColumns).toBe('repeat(3, minmax(0, 1fr))');
  });
});

import { Component, input, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { ScrollbarComponent } from '../layout/scrollbar.component';
import { TabComponent, TabsComponent } from './tabs.component';
import { WindowTabComponent, WindowTabsComponent } from './window-tabs.component';

@Component({
  imports: [TabsComponent, TabComponent, WindowTabsComponent, WindowTabComponent],
  template: `
    <qor-tabs [(selectedIndex)]="tabIndex" (selectedIndexChange)="tabChanges.push($event)">
      <qor-tab>One</qor-tab>
      <qor-tab>Two</qor-tab>
      <qor-tab><span class="inner">Three</span></qor-tab>
    </qor-tabs>
    <qor-window-tabs [(selectedIndex)]="windowIndex" (selectedIndexChange)="windowChanges.push($event)">
      @for (name of windowNames(); track name) {
        <qor-window-tab><span class="inner">{{ name }}</span></qor-window-tab>
      }
    </qor-window-tabs>
  `,
})
class TabsHost {
  readonly tabIndex = signal(1);
  readonly tabChanges: number[] = [];
  readonly windowNames = signal(['a', 'b', 'c', 'd']);
  readonly windowIndex = signal(3);
  readonly windowChanges: number[] = [];
}

// The strip's scroll bar plays no part in the selection, and the custom scroll bar is slow in the test DOM.
@Component({ selector: 'qor-scrollbar', template: '<ng-content />' })
class PlainScrollbar {
  readonly options = input<unknown>();
}

async function setUp(windowNames: string[] = ['a', 'b', 'c', 'd'], windowIndex = 3) {
  TestBed.overrideComponent(WindowTabsComponent, {
    remove: { imports: [ScrollbarComponent] },
    add: { imports: [PlainScrollbar] },
  });
  const fixture = TestBed.createComponent(TabsHost);
  fixture.componentInstance.windowNames.set(windowNames);
  fixture.componentInstance.windowIndex.set(windowIndex);
  await fixture.whenStable();
  const element = fixture.nativeElement as HTMLElement;
  const active = (selector: string, activeClass: string) =>
    [...element.querySelectorAll(selector)].map((tab) => tab.classList.contains(activeClass));
  return { fixture, host: fixture.componentInstance, element, active };
}

describe('qor-tabs', () => {
  it('marks exactly the selected tab; a click inside the third selects it and emits 2', async () => {
    const { fixture, host, element, active } = await setUp();
    expect(active('qor-tab', 'qor-tab-active')).toEqual([false, true, false]);

    element.querySelector<HTMLElement>('qor-tab .inner')?.click();
    await fixture.whenStable();

    expect(host.tabChanges).toEqual([2]);
    expect(host.tabIndex()).toBe(2);
    expect(active('qor-tab', 'qor-tab-active')).toEqual([false, false, true]);
  });
});

describe('a tab by the keys', () => {
  it.each(['Enter', ' '])('"%s" on a focused tab selects it', async (key) => {
    const { fixture, host, element } = await setUp();
    const first = element.querySelector<HTMLElement>('qor-tab')!;
    expect(first.tabIndex).toBe(0);
    first.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
    await fixture.whenStable();
    expect(host.tabChanges).toEqual([0]);
  });
});

describe('qor-window-tabs', () => {
  it('selects the second and emits 1 when the last two of four go while the fourth is selected', async () => {
    const { fixture, host, active } = await setUp();
    expect(active('qor-window-tab', 'active')).toEqual([false, false, false, true]);

    host.windowNames.set(['a', 'b']);
    await fixture.whenStable();

    expect(host.windowChanges).toEqual([1]);
    expect(active('qor-window-tab', 'active')).toEqual([false, true]);
  });

  it('selects a clicked tab and emits its index', async () => {
    const { fixture, host, element, active } = await setUp(['a', 'b', 'c'], 0);
    element.querySelectorAll<HTMLElement>('qor-window-tab .inner')[1].click();
    await fixture.whenStable();
    expect(host.windowChanges).toEqual([1]);
    expect(active('qor-window-tab', 'active')).toEqual([false, true, false]);
  });

  it('without tabs selects and emits nothing, and keeps the index for tabs to come', async () => {
    const { fixture, host } = await setUp([], 2);
    expect(host.windowChanges).toEqual([]);

    host.windowNames.set(['a', 'b', 'c']);
    await fixture.whenStable();
    expect(host.windowChanges).toEqual([]);
    expect(host.windowIndex()).toBe(2);
  });
});

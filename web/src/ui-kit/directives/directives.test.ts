import { CdkMenu, CdkMenuItem, CdkMenuTrigger } from '@angular/cdk/menu';
import { Component, viewChild } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { ClickOutsideDirective } from './click-outside.directive';
import { MenuTriggerOpenDirective } from './menu-trigger-open.directive';

@Component({
  imports: [ClickOutsideDirective, MenuTriggerOpenDirective, CdkMenu, CdkMenuItem, CdkMenuTrigger],
  template: `
    <div class="panel" (qorClickOutside)="outside.push($event)"><span class="inside">in</span></div>
    <span class="elsewhere">out</span>
    <button class="trigger" [cdkMenuTriggerFor]="menu" qorMenuTriggerOpen>menu</button>
    <ng-template #menu><div cdkMenu><button cdkMenuItem>entry</button></div></ng-template>
  `,
})
class DirectivesHost {
  readonly outside: MouseEvent[] = [];
  readonly trigger = viewChild.required(CdkMenuTrigger);
}

async function setUp() {
  const fixture = TestBed.createComponent(DirectivesHost);
  await fixture.whenStable();
  return { fixture, host: fixture.componentInstance, element: fixture.nativeElement as HTMLElement };
}

afterEach(() => document.querySelector('.cdk-overlay-container')?.remove());

describe('qorClickOutside', () => {
  it('emits clicks on elements outside its host only', async () => {
    const { host, element } = await setUp();
    element.querySelector<HTMLElement>('.inside')?.click();
    element.querySelector<HTMLElement>('.panel')?.click();
    expect(host.outside).toEqual([]);

    element.querySelector<HTMLElement>('.elsewhere')?.click();
    expect(host.outside).toHaveLength(1);
  });
});

describe('qorMenuTriggerOpen', () => {
  it('has the class open while the menu is open', async () => {
    const { fixture, host, element } = await setUp();
    const trigger = element.querySelector('.trigger')!;
    host.trigger().open();
    await fixture.whenStable();
    expect(trigger.classList.contains('open')).toBe(true);

    host.trigger().close();
    await fixture.whenStable();
    expect(trigger.classList.contains('open')).toBe(false);
  });
});

import { Component, inject } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { QOR_CONTEXT_MENU_DATA } from './context-menu-data';
import { ContextMenuService } from './context-menu.service';

@Component({
  template: `<div class="qor-menu"><button class="entry">{{ data.label }}</button></div>`,
})
class SampleMenu {
  readonly data = inject(QOR_CONTEXT_MENU_DATA) as { label: string };
}

const panes = () => [...document.querySelectorAll('.cdk-overlay-pane')];
const press = (target: EventTarget, type = 'mousedown') =>
  target.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true }));

describe('ContextMenuService', () => {
  let menus: ContextMenuService;
  beforeEach(() => (menus = TestBed.inject(ContextMenuService)));
  afterEach(() => {
    menus.close();
    document.querySelector('.cdk-overlay-container')?.remove();
  });

  it('attaches the component with its data in a pane of class qor and the given classes', () => {
    const ref = menus.open({
      position: { x: 20, y: 30 },
      component: SampleMenu,
      data: { label: 'Edit' },
      panelClass: 'entry-menu',
    });
    ref?.changeDetectorRef.detectChanges();
    expect(ref?.instance).toBeInstanceOf(SampleMenu);
    expect(panes().map((pane) => [...pane.classList].filter((name) => !name.startsWith('cdk'))))
      .toEqual([['qor', 'entry-menu']]);
    expect(panes()[0].textContent).toBe('Edit');
    expect(menus.isOpen()).toBe(true);
  });

  it('opens nothing without a component', () => {
    expect(menus.open({ position: { x: 0, y: 0 } })).toBeUndefined();
    expect(menus.isOpen()).toBe(false);
  });

  it('closes the open menu when a second one opens', () => {
    const first = menus.open({ position: { x: 0, y: 0 }, component: SampleMenu, data: { label: 'one' } });
    const destroyed = vi.fn();
    first?.onDestroy(destroyed);
    menus.open({ position: { x: 5, y: 5 }, component: SampleMenu, data: { label: 'two' } });
    expect(destroyed).toHaveBeenCalledTimes(1);
    expect(panes()).toHaveLength(1);
  });

  it.each(['mousedown', 'contextmenu'])('keeps the menu on a %s inside a .qor-menu and closes it outside', (type) => {
    menus.open({ position: { x: 0, y: 0 }, component: SampleMenu, data: { label: 'x' } });
    const outsideMenu = document.body.appendChild(document.createElement('div'));
    const otherMenu = document.body.appendChild(document.createElement('div'));
    otherMenu.className = 'qor-menu-no-style';

    press(document.querySelector('.cdk-overlay-pane .entry')!, type);
    press(otherMenu, type);
    expect(menus.isOpen()).toBe(true);

    press(outsideMenu, type);
    expect(menus.isOpen()).toBe(false);
    outsideMenu.remove();
    otherMenu.remove();
  });

  it('stays open on presses outside when told so, until closed', () => {
    menus.open({ position: { x: 0, y: 0 }, component: SampleMenu, data: {}, closeOnBackdropClick: false });
    press(document.body);
    expect(menus.isOpen()).toBe(true);
    menus.close();
    expect(menus.isOpen()).toBe(false);
    expect(panes()).toHaveLength(0);
  });

  it('opens from an event at its pointer and keeps the event from going further', () => {
    const event = new MouseEvent('contextmenu', { clientX: 40, clientY: 50, cancelable: true, bubbles: true });
    const propagation = vi.spyOn(event, 'stopPropagation');
    menus.openFromEvent(event, { component: SampleMenu, data: { label: 'y' } });
    expect(event.defaultPrevented).toBe(true);
    expect(propagation).toHaveBeenCalled();
    expect(menus.isOpen()).toBe(true);
  });
});

import { Component, signal, viewChild } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { TestbedHarnessEnvironment } from '@angular/cdk/testing/testbed';
import { provideTranslateService } from '@ngx-translate/core';

import { ButtonComponent } from './button.component';
import { QorButtonHarness } from './button.harness';
import { IconButtonComponent } from './icon-button.component';

@Component({
  imports: [ButtonComponent, IconButtonComponent],
  template: `
    <div (click)="surrounding()">
      <qor-button [disabled]="disabled()" label="SAVE" icon="save" (click)="clicked($event)" />
      <qor-icon-button icon="edit" [disabled]="disabled()" (click)="clicked($event)" />
      <qor-button class="block" icon="add" appearance="primary" color="error" size="small" />
    </div>
  `,
})
class ButtonsHost {
  readonly disabled = signal(false);
  readonly clicked = vi.fn();
  readonly surrounding = vi.fn();
  readonly button = viewChild.required(ButtonComponent);
}

async function setUp(disabled: boolean) {
  TestBed.configureTestingModule({ providers: [provideTranslateService()] });
  const fixture = TestBed.createComponent(ButtonsHost);
  fixture.componentInstance.disabled.set(disabled);
  await fixture.whenStable();
  const element = fixture.nativeElement as HTMLElement;
  return { fixture, host: fixture.componentInstance, element, loader: TestbedHarnessEnvironment.loader(fixture) };
}

const click = (target: Element) => {
  const event = new MouseEvent('click', { bubbles: true, cancelable: true });
  target.dispatchEvent(event);
  return event;
};

describe('the kit buttons', () => {
  it.each(['qor-button', 'qor-icon-button'])('%s: a click counts once and goes no further', async (selector) => {
    const { host, element } = await setUp(false);
    const event = click(element.querySelector(`${selector} qor-icon`)!);
    expect(host.clicked).toHaveBeenCalledTimes(1);
    expect(host.clicked).toHaveBeenCalledWith(event);
    expect(event.defaultPrevented).toBe(true);
    expect(host.surrounding).not.toHaveBeenCalled();
  });

  it.each(['qor-button', 'qor-icon-button'])('%s: disabled, a click reaches no handler', async (selector) => {
    const { host, element } = await setUp(true);
    click(element.querySelector(`${selector} qor-icon`)!);
    click(element.querySelector(selector)!);
    expect(host.clicked).not.toHaveBeenCalled();
    expect(host.surrounding).not.toHaveBeenCalled();
    expect(element.querySelector(selector)?.classList.contains('disabled')).toBe(true);
  });

  it('carries its style axes as host classes, the defaults unless given', async () => {
    const { element } = await setUp(false);
    const classes = [...element.querySelectorAll('qor-button')].map((button) => [...button.classList].sort());
    expect(classes).toEqual([
      ['appearance-secondary', 'color-secondary', 'size-medium'],
      ['appearance-primary', 'block', 'color-error', 'size-small'],
    ]);
  });

  it('shows the icon before the label, and only the icon without a label', async () => {
    const { element } = await setUp(false);
    const [labelled, iconOnly] = [...element.querySelectorAll('qor-button button')];
    expect([...labelled.children].map((child) => child.tagName)).toEqual(['QOR-ICON', 'SPAN']);
    expect([...labelled.children].map((child) => child.textContent?.trim())).toEqual(['save', 'SAVE']);
    expect([...iconOnly.children].map((child) => child.tagName)).toEqual(['QOR-ICON']);
  });

  it('is driven through its harness: label, disabled state, focus', async () => {
    const { host, loader, fixture } = await setUp(false);
    const button = await loader.getHarness(QorButtonHarness.with({ label: 'SAVE' }));
    expect(await button.isDisabled()).toBe(false);
    await button.click();
    expect(host.clicked).toHaveBeenCalledTimes(1);

    host.button().focus();
    expect(await button.isFocused()).toBe(true);

    host.disabled.set(true);
    await fixture.whenStable();
    expect(await button.isDisabled()).toBe(true);
  });
});

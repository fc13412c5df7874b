import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { FormControl, ReactiveFormsModule } from '@angular/forms';
import { provideTranslateService } from '@ngx-translate/core';

import { ButtonBarComponent, ButtonBarValue } from './button-bar.component';
import { CheckboxComponent } from './checkbox.component';
import { RadioGroupComponent, RadioOption } from './radio-group.component';
import { SlideToggleComponent } from './slide-toggle.component';
import { SwitcherComponent, SwitcherItem } from './switcher.component';
import { ViewSwitcherComponent } from './view-switcher.component';

@Component({
  imports: [
    ReactiveFormsModule,
    ButtonBarComponent,
    CheckboxComponent,
    RadioGroupComponent,
    SlideToggleComponent,
    SwitcherComponent,
    ViewSwitcherComponent,
  ],
  template: `
    <qor-radio-group [formControl]="mode" [options]="modes"><span class="extra">more</span></qor-radio-group>
    <qor-checkbox class="bound" label="PAID" explanation="PAID_TEXT" [formControl]="paid" />
    <qor-checkbox class="free" label="SHOW" [checked]="checked()" />
    <qor-slide-toggle [formControl]="active" />
    <qor-switcher class="bound" [formControl]="layout" [items]="layouts()" (valueChange)="switched.push($event)" />
    <qor-switcher class="free" [items]="layouts()" [value]="freeLayout()" (valueChange)="switched.push($event)" />
    <qor-view-switcher [items]="layouts()" [value]="'list'" (valueChange)="viewed.push($event)" />
    <qor-button-bar [values]="bars()" [selected]="bar()" (selectedChange)="barChosen.push($event)" />
  `,
})
class ChoicesHost {
  readonly mode = new FormControl<string | null>('swiss');
  readonly modes: RadioOption<string>[] = [
    { label: 'SWISS', value: 'swiss', explanation: 'SWISS_TEXT' },
    { label: 'ROUNDS', value: 'rounds', additionalElement: true },
  ];
  readonly paid = new FormControl(false);
  readonly checked = signal(true);
  readonly active = new FormControl(false);
  readonly layout = new FormControl<string | null>('tree');
  readonly layouts = signal<SwitcherItem<string>[]>([
    { value: 'list', icon: 'list' },
    { value: 'tree', icon: 'account_tree' },
  ]);
  readonly freeLayout = signal('grid');
  readonly switched: string[] = [];
  readonly viewed: string[] = [];
  readonly bars = signal<ButtonBarValue[] | undefined>([{ name: 'DAY' }, { name: 'WEEK' }, { name: 'MONTH' }]);
  readonly bar = signal<ButtonBarValue | undefined>(undefined);
  readonly barChosen: (ButtonBarValue | undefined)[] = [];
}

async function setUp(change: (host: ChoicesHost) => void = () => undefined) {
  TestBed.configureTestingModule({ providers: [provideTranslateService()] });
  const fixture = TestBed.createComponent(ChoicesHost);
  change(fixture.componentInstance);
  await fixture.whenStable();
  const element = fixture.nativeElement as HTMLElement;
  const all = <E extends Element = HTMLElement>(selector: string) => [...element.querySelectorAll<E>(selector)] as E[];
  return { fixture, host: fixture.componentInstance, element, all };
}

describe('qor-radio-group', () => {
  it('shows labels with explanations and the projected element beside its option; a click chooses', async () => {
    const { fixture, host, all } = await setUp();
    expect(all('qor-radio-group .option').map((option) => option.textContent?.trim())).toEqual([
      'SWISSSWISS_TEXT',
      'ROUNDSmore',
    ]);
    expect(all<HTMLInputElement>('qor-radio-group input').map((input) => input.checked)).toEqual([true, false]);

    all('qor-radio-group .label')[1].click();
    await fixture.whenStable();
    expect(host.mode.value).toBe('rounds');
    expect([host.mode.dirty, host.mode.touched]).toEqual([true, true]);

    host.mode.disable();
    await fixture.whenStable();
    all('qor-radio-group .label')[0].click();
    expect(host.mode.value).toBe('rounds');
  });
});

describe('qor-checkbox and qor-slide-toggle', () => {
  it('a label click toggles the bound value and flags it as changed and touched', async () => {
    const { host, all } = await setUp();
    all('qor-checkbox.bound .label')[0].click();
    expect(host.paid.value).toBe(true);
    expect([host.paid.dirty, host.paid.touched]).toEqual([true, true]);
    expect(all('qor-checkbox.bound .explanation')[0].textContent).toBe('PAID_TEXT');
  });

  it('without a form control keeps its own value, following checked', async () => {
    const { fixture, host, all } = await setUp();
    const box = () => all<HTMLInputElement>('qor-checkbox.free input')[0];
    expect(box().checked).toBe(true);
    host.checked.set(false);
    await fixture.whenStable();
    expect(box().checked).toBe(false);
    box().click();
    await fixture.whenStable();
    expect(box().checked).toBe(true);
  });

  it('the slide toggle flips its boolean', async () => {
    const { fixture, host, all } = await setUp();
    all('qor-slide-toggle button')[0].click();
    await fixture.whenStable();
    expect(host.active.value).toBe(true);
    expect(all('qor-slide-toggle button')[0].getAttribute('aria-checked')).toBe('true');
  });
});

describe('qor-switcher', () => {
  const activeIcons = (all: (selector: string) => HTMLElement[], which: string) =>
    all(`qor-switcher.${which} .segment`).map((segment) => segment.classList.contains('active'));

  it('falls back to the first item for a value that is none of them, and emits it', async () => {
    const { host, all } = await setUp();
    expect(activeIcons(all, 'free')).toEqual([true, false]);
    expect(host.switched).toEqual(['list']);
    expect(activeIcons(all, 'bound')).toEqual([false, true]);
  });

  it('with no items selects and emits nothing', async () => {
    const { host, all } = await setUp((h) => h.layouts.set([]));
    expect(all('qor-switcher .segment')).toEqual([]);
    expect(host.switched).toEqual([]);
    expect(host.layout.value).toBe('tree');
  });

  it('a click selects and emits, and changes and touches a bound form control', async () => {
    const { fixture, host, all } = await setUp();
    host.switched.length = 0;
    all('qor-switcher.bound .segment')[0].click();
    await fixture.whenStable();
    expect(host.switched).toEqual(['list']);
    expect(host.layout.value).toBe('list');
    expect([host.layout.dirty, host.layout.touched]).toEqual([true, true]);
  });

  it('the view switcher emits only a different value', async () => {
    const { host, all } = await setUp();
    const [list, tree] = all('qor-view-switcher .segment');
    list.click();
    tree.click();
    expect(host.viewed).toEqual(['tree']);
    expect(list.getAttribute('aria-pressed')).toBe('true');
  });
});

describe('qor-button-bar', () => {
  const actives = (all: (selector: string) => HTMLElement[]) =>
    all('qor-button-bar button').map((button) => button.classList.contains('active'));

  it('shows the first button active without selected, the one of that name with it, none without values', async () => {
    const { fixture, host, all } = await setUp();
    expect(actives(all)).toEqual([true, false, false]);

    host.bar.set({ name: 'MONTH' });
    await fixture.whenStable();
    expect(actives(all)).toEqual([false, false, true]);

    host.bars.set(undefined);
    await fixture.whenStable();
    expect(actives(all)).toEqual([]);
  });

  it('emits the chosen record', async () => {
    const { fixture, host, all } = await setUp();
    all('qor-button-bar button')[1].click();
    await fixture.whenStable();
    expect(host.barChosen).toEqual([{ name: 'WEEK' }]);
    expect(actives(all)).toEqual([false, true, false]);
  });
});

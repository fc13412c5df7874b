import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { TestbedHarnessEnvironment } from '@angular/cdk/testing/testbed';
import { FormControl, ReactiveFormsModule, Validators } from '@angular/forms';
import { provideTranslateService, TranslateService } from '@ngx-translate/core';

import { AutocompleteComponent } from './autocomplete.component';
import { NumberSelectComponent } from './number-select.component';
import { SelectComponent, SelectOption } from './select.component';
import { QorSelectHarness } from './select.harness';

@Component({
  imports: [ReactiveFormsModule, SelectComponent, NumberSelectComponent, AutocompleteComponent],
  template: `
    <qor-select label="MODE" [formControl]="mode" [options]="modes" placeholder="Pick one" />
    <qor-number-select label="TABLES" [formControl]="tables" [options]="tableOptions()" optionLabel="N_TABLES" />
    <qor-number-select label="ROUNDS" [formControl]="rounds" [min]="2" [max]="5" [labelHook]="roman" />
    <qor-autocomplete label="CITY" [formControl]="city" [options]="cities" />
  `,
})
class SelectsHost {
  readonly mode = new FormControl<string | null>(null, Validators.required);
  readonly modes: SelectOption<string>[] = [
    { value: 'swiss', label: 'SWISS', description: 'SWISS_TEXT' },
    { value: 'rounds', label: 'ROUNDS_MODE' },
  ];
  readonly tables = new FormControl<number>(3);
  readonly tableOptions = signal<number[] | undefined>([2, 4, 8]);
  readonly rounds = new FormControl<number>(3);
  readonly roman = (value: number) => ['', 'I', 'II', 'III', 'IV', 'V'][value];
  readonly city = new FormControl<string | number>('');
  readonly cities = [
    { value: 'BER', label: 'Berlin' },
    { value: 'BRN', label: 'Bern' },
    { value: 7, label: 'Hamburg' },
  ];
}

async function setUp() {
  TestBed.configureTestingModule({ providers: [provideTranslateService()] });
  const translate = TestBed.inject(TranslateService);
  translate.setTranslation('en', { N_TABLES: '{{value}} tables', SWISS: 'Swiss', SWISS_TEXT: 'Paired by points' });
  translate.use('en');
  const fixture = TestBed.createComponent(SelectsHost);
  await fixture.whenStable();
  const loader = TestbedHarnessEnvironment.loader(fixture);
  const [mode, tables, rounds] = await loader.getAllHarnesses(QorSelectHarness);
  return { fixture, host: fixture.componentInstance, element: fixture.nativeElement as HTMLElement, mode, tables, rounds };
}

afterEach(() => document.querySelector('.cdk-overlay-container')?.remove());

describe('qor-select', () => {
  it('lists translated labels with descriptions and shows the chosen one in the closed field', async () => {
    const { host, mode } = await setUp();
    expect(await mode.getShownText()).toBe('Pick one');
    await mode.open();
    expect(await mode.getOptionTexts()).toEqual(['Swiss Paired by points', 'ROUNDS_MODE']);

    await mode.choose('ROUNDS_MODE');
    expect(host.mode.value).toBe('rounds');
    expect(host.mode.dirty).toBe(true);
    expect(await mode.isOpen()).toBe(false);
    expect(await mode.getShownText()).toBe('ROUNDS_MODE');
  });

  it('shows the label of a value the page sets', async () => {
    const { fixture, host, mode } = await setUp();
    host.mode.setValue('swiss');
    await fixture.whenStable();
    expect(await mode.getShownText()).toBe('Swiss');
  });
});

describe('qor-number-select', () => {
  it('with options 2, 4, 8 and the value 3 holds only 3 until opened, then 2 without a change notification', async () => {
    const { host, tables } = await setUp();
    const changes: unknown[] = [];
    host.tables.valueChanges.subscribe((value) => changes.push(value));
    expect(await tables.getShownText()).toBe('3 tables');

    await tables.open();
    expect(await tables.getOptionTexts()).toEqual(['2 tables', '4 tables', '8 tables']);
    expect(host.tables.value).toBe(2);
    expect(changes).toEqual([]);

    await tables.choose('8 tables');
    expect(changes).toEqual([8]);
  });

  it('builds the whole range once the pointer enters, each number through the label hook', async () => {
    const { rounds } = await setUp();
    await rounds.hover();
    await rounds.open();
    expect(await rounds.getOptionTexts()).toEqual(['II', 'III', 'IV', 'V']);
  });
});

describe('qor-autocomplete', () => {
  it('suggests the options containing the typed text, the first active, and writes the chosen value as text', async () => {
    const { fixture, host, element } = await setUp();
    const input = element.querySelector<HTMLInputElement>('qor-autocomplete input')!;
    const suggestions = () =>
      [...document.querySelectorAll('.cdk-overlay-pane [role=option]')].map((option) => [
        option.textContent?.trim(),
        option.classList.contains('cdk-option-active'),
      ]);

    input.focus();
    input.value = 'BER';
    input.dispatchEvent(new Event('input'));
    await fixture.whenStable();
    expect(host.city.value).toBe('BER');
    expect(suggestions()).toEqual([
      ['Berlin', true],
      ['Bern', false],
    ]);

    input.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowDown' }));
    input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter' }));
    await fixture.whenStable();
    expect(host.city.value).toBe('BRN');
    expect(input.value).toBe('Bern');
    expect(suggestions()).toEqual([]);

    host.city.setValue('7');
    await fixture.whenStable();
    expect(input.value).toBe('Hamburg');
  });
});

import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { FormControl, ReactiveFormsModule } from '@angular/forms';
import { provideTranslateService, TranslateService } from '@ngx-translate/core';

import { DatepickerComponent } from './datepicker.component';

@Component({
  imports: [ReactiveFormsModule, DatepickerComponent],
  template: `<qor-datepicker label="START" [formControl]="start" />`,
})
class DateHost {
  readonly start = new FormControl<Date | string | null>(new Date(2024, 2, 5));
}

async function setUp(language = 'en') {
  TestBed.configureTestingModule({ providers: [provideTranslateService()] });
  TestBed.inject(TranslateService).use(language);
  const fixture = TestBed.createComponent(DateHost);
  await fixture.whenStable();
  const element = fixture.nativeElement as HTMLElement;
  const input = element.querySelector('input')!;
  const type = async (text: string) => {
    input.value = text;
    input.dispatchEvent(new Event('change'));
    input.dispatchEvent(new FocusEvent('blur'));
    await fixture.whenStable();
  };
  return { fixture, host: fixture.componentInstance, element, input, type };
}

afterEach(() => document.querySelector('.cdk-overlay-container')?.remove());

describe('qor-datepicker', () => {
  it.each([
    { language: 'en', typed: '03/12/2024' },
    { language: 'en', typed: 'Mar 12, 2024' },
    { language: 'de', typed: '12.03.2024' },
    { language: 'de', typed: '2024-03-12' },
  ])('reads a date typed as "$typed" in $language', async ({ language, typed }) => {
    const { host, type } = await setUp(language);
    await type(typed);
    expect(host.start.value).toEqual(new Date(2024, 2, 12));
    expect(host.start.dirty).toBe(true);
  });

  it('shows the date in the date locale; an unreadable text changes nothing and gives way to the date', async () => {
    const { host, input, type } = await setUp();
    expect(input.value).toBe('Mar 5, 2024');
    await type('someday');
    expect(host.start.value).toEqual(new Date(2024, 2, 5));
    expect(input.value).toBe('Mar 5, 2024');
    await type('');
    expect(host.start.value).toBeNull();
  });

  it('picks a day from the calendar, moving there by the keys', async () => {
    const { fixture, host, element, input } = await setUp();
    element.querySelector<HTMLElement>('qor-icon-button button')?.click();
    await fixture.whenStable();
    const calendar = document.querySelector<HTMLElement>('.cdk-overlay-pane qor-calendar')!;
    expect(calendar.querySelector('.title')?.textContent).toBe('March 2024');
    const active = () => calendar.querySelector<HTMLElement>('.day[tabindex="0"]')!;
    expect(active().classList.contains('selected')).toBe(true);

    calendar.querySelector('.grid')?.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowDown', bubbles: true }));
    await fixture.whenStable();
    expect(active().dataset['day']).toBe('12');
    active().click();
    await fixture.whenStable();

    expect(host.start.value).toEqual(new Date(2024, 2, 12));
    expect(host.start.touched).toBe(true);
    expect(input.value).toBe('Mar 12, 2024');
    expect(document.querySelector('.cdk-overlay-pane qor-calendar')).toBeNull();
  });
});

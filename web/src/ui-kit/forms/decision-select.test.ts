import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { FormControl, ReactiveFormsModule } from '@angular/forms';
import { provideTranslateService } from '@ngx-translate/core';

import { DecisionSelectComponent, DecisionSelectItemComponent } from './decision-select.component';

@Component({
  imports: [ReactiveFormsModule, DecisionSelectComponent, DecisionSelectItemComponent],
  template: `
    <qor-decision-select [formControl]="choice" (valueChange)="emitted.push($event)">
      <qor-decision-select-item image="cards.svg" title="SINGLE" description="SINGLE_TEXT" value="single" />
      <qor-decision-select-item title="DOUBLE" value="double" (onSelected)="itemSelected.push($event)" />
    </qor-decision-select>
  `,
})
class DecisionHost {
  readonly choice = new FormControl<string | null>(null);
  readonly emitted: unknown[] = [];
  readonly itemSelected: unknown[] = [];
  readonly shown = signal(true);
}

async function setUp() {
  TestBed.configureTestingModule({ providers: [provideTranslateService()] });
  const fixture = TestBed.createComponent(DecisionHost);
  await fixture.whenStable();
  const element = fixture.nativeElement as HTMLElement;
  const cards = () => [...element.querySelectorAll<HTMLElement>('.card')];
  const selected = () => cards().map((card) => card.getAttribute('aria-checked'));
  return { fixture, host: fixture.componentInstance, element, cards, selected };
}

describe('qor-decision-select', () => {
  it('draws the picture file symbol and translated texts of each card', async () => {
    const { element } = await setUp();
    expect(element.querySelector('.card use')?.getAttribute('href')).toBe('cards.svg#icon');
    expect(element.querySelector('.card')?.textContent?.trim()).toBe('SINGLESINGLE_TEXT');
  });

  it('marks a chosen card alone, emits its value and changes the control, touching it the first time', async () => {
    const { fixture, host, cards, selected } = await setUp();
    const touched: boolean[] = [];
    host.choice.events.subscribe(() => touched.push(host.choice.touched));

    cards()[1].click();
    await fixture.whenStable();
    expect(selected()).toEqual(['false', 'true']);
    expect(host.emitted).toEqual(['double']);
    expect(host.itemSelected).toEqual(['double']);
    expect([host.choice.value, host.choice.dirty, host.choice.touched]).toEqual(['double', true, true]);

    host.choice.markAsUntouched();
    cards()[0].click();
    await fixture.whenStable();
    expect(selected()).toEqual(['true', 'false']);
    expect(host.choice.touched).toBe(false);
  });

  it('selects the matching card for a value written from outside, without emitting', async () => {
    const { fixture, host, selected } = await setUp();
    host.choice.setValue('single');
    await fixture.whenStable();
    expect(selected()).toEqual(['true', 'false']);
    expect(host.emitted).toEqual([]);
  });

  it('ignores choices while disabled', async () => {
    const { fixture, host, cards, selected } = await setUp();
    host.choice.disable();
    await fixture.whenStable();
    cards()[0].click();
    await fixture.whenStable();
    expect(selected()).toEqual(['false', 'false']);
    expect(host.emitted).toEqual([]);
  });
});

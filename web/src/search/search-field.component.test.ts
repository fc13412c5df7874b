import { TestBed } from '@angular/core/testing';

import { provideEnglishTranslations } from '../ui-kit/testing/english-translations';
import { SearchController } from './search-controller';
import { SearchFieldComponent, SearchFieldSelection } from './search-field.component';
import { createSearchSource } from './search-source';
import { commandItem } from './testing/search-items';

describe('app-search-field', () => {
  async function field() {
    TestBed.configureTestingModule({ providers: [provideEnglishTranslations()] });
    const model = new SearchController();
    model.setSources([createSearchSource('s', [commandItem('p1', 'Ann Berg'), commandItem('p2', 'Bo Lind')])]);
    const fixture = TestBed.createComponent(SearchFieldComponent);
    fixture.componentRef.setInput('model', model);
    const selected: SearchFieldSelection[] = [];
    let backs = 0;
    fixture.componentInstance.selected.subscribe((selection) => selected.push(selection));
    fixture.componentInstance.back.subscribe(() => backs++);
    await fixture.whenStable();
    const element = fixture.nativeElement as HTMLElement;
    const input = element.querySelector('input') as HTMLInputElement;
    const key = async (name: string) => {
      const event = new KeyboardEvent('keydown', { key: name, cancelable: true, bubbles: true });
      input.dispatchEvent(event);
      await fixture.whenStable();
      return event.defaultPrevented;
    };
    return { fixture, model, element, input, key, selected, backs: () => backs };
  }

  it('types into the model, confirms with Enter and dismisses with Escape', async () => {
    const { model, input, key, selected, backs, fixture, element } = await field();
    input.focus();
    input.value = 'bo';
    input.dispatchEvent(new Event('input'));
    await fixture.whenStable();
    expect(model.query()).toBe('bo');
    expect([...element.querySelectorAll('[data-row-id]')].map((row) => row.getAttribute('data-row-id'))).toEqual(['i:s:p2']);
    expect(await key('Enter')).toBe(true);
    expect(selected.map(({ query, item }) => [query, item.id])).toEqual([['bo', 'p2']]);
    expect(await key('x')).toBe(false);
    await key('Escape');
    expect(backs()).toBe(1);
  });

  it('selects a clicked row and emits it; shows the error text', async () => {
    const { model, input, element, selected, fixture } = await field();
    input.focus();
    await fixture.whenStable();
    (element.querySelector('[data-row-id="i:s:p2"]') as HTMLElement).click();
    await fixture.whenStable();
    expect(model.selectedRowId()).toBe('i:s:p2');
    expect(selected.map(({ item }) => item.id)).toEqual(['p2']);
    model.raiseError({ messageKey: 'COMMON-BTN-CANCEL', severity: 'error' });
    await fixture.whenStable();
    expect(element.querySelector('.error')?.textContent?.trim()).toBe('Cancel');
  });

  it('keeps the place of an empty header, and gives a disabled header none', async () => {
    const { model, element, fixture } = await field();
    expect(element.querySelector('.header-line')).not.toBeNull();
    model.headerEnabled.set(false);
    await fixture.whenStable();
    expect(element.querySelector('.header-line')).toBeNull();
  });
});

import { TestBed } from '@angular/core/testing';

import type { PlayerItem } from '../data/players/player-item';
import { typedNameId } from '../data/players/typed-name-id';
import { silenceConsole } from '../data/testing/data-test-providers';
import { MemoryDocumentServer } from '../data/testing/memory-document-databases';
import { provideUserDbForTests } from '../data/testing/user-db-test-providers';
import { loadEngine } from '../engine/engine-module-loader';
import { NO_PARTNER_ID } from '../engine/records/entries';
import { ENGINE_LOAD_TIMEOUT_MS } from '../engine/testing/engine-load-timeout';
import { provideEnglishTranslations } from '../ui-kit/testing/english-translations';
import { SearchAutocompleteComponent } from './search-autocomplete.component';

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

describe('app-search-autocomplete', () => {
  beforeEach(() => {
    silenceConsole();
    TestBed.configureTestingModule({ providers: [...provideUserDbForTests(new MemoryDocumentServer()), provideEnglishTranslations()] });
  });
  afterEach(() => {
    TestBed.resetTestingModule();
    vi.restoreAllMocks();
  });

  async function autocomplete(inputs: Record<string, unknown>) {
    const fixture = TestBed.createComponent(SearchAutocompleteComponent);
    for (const [name, value] of Object.entries(inputs)) fixture.componentRef.setInput(name, value);
    const emitted: PlayerItem[] = [];
    fixture.componentInstance.entryChanged.subscribe((item) => emitted.push(item));
    await fixture.whenStable();
    const element = fixture.nativeElement as HTMLElement;
    const input = element.querySelector('input') as HTMLInputElement;
    const type = async (text: string) => {
      input.value = text;
      input.dispatchEvent(new Event('input'));
      await fixture.whenStable();
    };
    const key = async (name: string) => {
      input.dispatchEvent(new KeyboardEvent('keydown', { key: name, cancelable: true }));
      await fixture.whenStable();
    };
    return { fixture, element, input, type, key, emitted };
  }

  it('emits the typed name, one id however it is written, on leaving the field without the database', async () => {
    const { input, type, emitted, fixture } = await autocomplete({ playerDbEnabled: false });
    await type('Müller, Hans');
    input.dispatchEvent(new Event('blur'));
    await fixture.whenStable();
    expect(emitted).toEqual([{ _id: typedNameId('Hans Müller'), firstName: 'Müller, Hans', lastName: '', categories: [], type: 'player_name' }]);
  });

  it('emits nothing on leaving an empty field', async () => {
    const { input, emitted, fixture } = await autocomplete({ playerDbEnabled: false });
    input.dispatchEvent(new Event('blur'));
    await fixture.whenStable();
    expect(emitted).toEqual([]);
  });

  it('offers the no-partner option first and emits its placeholder', async () => {
    const { key, emitted } = await autocomplete({ playerDbEnabled: false, showNN: true });
    await key('Enter');
    expect(emitted.map((item) => [item._id, item.type])).toEqual([[NO_PARTNER_ID, 'pre-registration-no-partner']]);
  });

  it('with the database, "no database" makes the typed text a name; the clear icon empties the field', async () => {
    const { type, key, emitted, element, fixture, input } = await autocomplete({});
    await type('Ann Berg');
    await key('Enter');
    expect(emitted.map((item) => [item._id, item.firstName])).toEqual([[typedNameId('Ann Berg'), 'Ann Berg']]);
    (element.querySelector('qor-icon-button.clear button') as HTMLButtonElement).click();
    await fixture.whenStable();
    expect(input.value).toBe('');
  });

  it('takes a value given from outside', async () => {
    const { fixture, input } = await autocomplete({ value: 'Bo Ek' });
    expect(input.value).toBe('Bo Ek');
    fixture.componentRef.setInput('value', 'Cleo');
    await fixture.whenStable();
    expect(input.value).toBe('Cleo');
  });
});

import { localeIdFactory } from './locale-id';

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('localeIdFactory', () => {
  it.each<[string | null, string[], string]>([
    ['de', ['de-CH', 'en-US'], 'de-CH'],
    ['de', ['en-US'], 'de'],
    [null, ['nl-BE', 'de'], 'nl-BE'],
    [null, [], 'en-US'],
    // The pipes have no data for Swedish: every number and date would fail.
    [null, ['sv-SE'], 'en-US'],
  ])('stored %s, browser %j: %s', (stored, browser, expected) => {
    if (stored !== null) localStorage.setItem('qor-language', stored);
    vi.spyOn(navigator, 'languages', 'get').mockReturnValue(browser);
    expect(localeIdFactory()).toBe(expected);
  });

  it('reads no stored language where storage is unavailable', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('storage disabled');
    });
    vi.spyOn(navigator, 'languages', 'get').mockReturnValue(['it-IT']);
    expect(localeIdFactory()).toBe('it-IT');
  });
});

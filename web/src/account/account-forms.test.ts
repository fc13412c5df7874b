import { FormControl } from '@angular/forms';
import { of, throwError, type Observable } from 'rxjs';

import { loadEngine } from '../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../engine/testing/engine-load-timeout';
import { isWebAddress, MAX_WEB_ADDRESS_LENGTH, webAddressValidator } from './api/web-address';
import { DuplicateSlugValidator, SLUG_CHECK_DELAY_MS, slugCharacters, slugMinLength } from './results-page/slug-validators';
import { toSlug } from '../engine/helpers/to-slug';

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

const errorsOf = (value: string) => {
  const control = new FormControl(value, { nonNullable: true });
  return { ...slugMinLength(control), ...slugCharacters(control) };
};

describe('the slug checks', () => {
  it.each([
    { typed: 'Mein Café', errors: { slugInvalidCharacters: { chars: 'é' } }, sample: 'mein_caf' },
    { typed: 'ab', errors: { minlength: { requiredLength: 3, actualLength: 2 } }, sample: 'ab' },
    { typed: '', errors: { minlength: { requiredLength: 3, actualLength: 0 } }, sample: '' },
    { typed: '   ', errors: { minlength: { requiredLength: 3, actualLength: 0 } }, sample: '' },
    { typed: 'Cup Ärger ää', errors: { slugInvalidCharacters: { chars: 'ä' } }, sample: undefined },
    { typed: 'Kicker Open', errors: {}, sample: 'kicker_open' },
  ])('"$typed" gives $errors', ({ typed, errors, sample }) => {
    expect(errorsOf(typed)).toEqual(errors);
    if (sample !== undefined) expect(toSlug(typed)).toBe(sample);
  });

  describe('the free check', () => {
    beforeEach(() => vi.useFakeTimers());
    afterEach(() => vi.useRealTimers());

    it.each([
      { answer: of(true), errors: { slugAlreadyExists: true } },
      { answer: of(false), errors: null },
      { answer: throwError(() => new Error('offline')), errors: null },
    ])('asks 200 ms after the change and answers $errors', ({ answer, errors }) => {
      const asked: string[] = [];
      const validator = new DuplicateSlugValidator((slug): Observable<boolean> => {
        asked.push(slug);
        return answer;
      });
      let result: unknown = 'pending';
      validator.validate(new FormControl('Kicker Open', { nonNullable: true })).subscribe((value) => (result = value));
      vi.advanceTimersByTime(SLUG_CHECK_DELAY_MS - 1);
      expect([asked, result]).toEqual([[], 'pending']);
      vi.advanceTimersByTime(1);
      expect([asked, result]).toEqual([['kicker_open'], errors]);
    });
  });
});

describe('the webhook address', () => {
  // The rule as it was written, with its nested repeated group: the flat one must agree with it.
  const NESTED = /^(https?:\/\/)?([\da-z.-]+)\.([a-z.]{2,6})([/\w .-]*)*\/?$/;

  it.each([
    ['https://hooks.example.org/brackora', true],
    ['http://example.org/path/to hook.json', true],
    ['example.com', true],
    ['example.com/', true],
    ['https://example.org/a-b_c.d/e', true],
    ['https://Example.org', false],
    ['ftp://example.org/x', false],
    ['not a url', false],
    ['https://example.org/?q=1', false],
    ['https://localhost', false],
  ])('%s → %s, as the nested rule says', (url, accepted) => {
    expect(isWebAddress(url)).toBe(accepted);
    expect(NESTED.test(url)).toBe(accepted);
  });

  it('refuses an address over 2,048 characters', () => {
    const base = 'https://example.org/';
    expect(isWebAddress(base + 'a'.repeat(MAX_WEB_ADDRESS_LENGTH - base.length))).toBe(true);
    expect(isWebAddress(base + 'a'.repeat(MAX_WEB_ADDRESS_LENGTH - base.length + 1))).toBe(false);
  });

  it('finishes at once on a long path that fails at its end', () => {
    const started = performance.now();
    expect(isWebAddress(`https://example.org/${'a/'.repeat(1000)}!`)).toBe(false);
    // Generous: the nested rule takes longer than the age of the universe here.
    expect(performance.now() - started).toBeLessThan(1000);
  });

  it('names the value in the httpsUrl error', () => {
    expect(webAddressValidator(new FormControl('nope', { nonNullable: true }))).toEqual({ httpsUrl: { value: 'nope' } });
    expect(webAddressValidator(new FormControl('', { nonNullable: true }))).toBeNull();
  });
});

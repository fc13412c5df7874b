import { signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { of } from 'rxjs';
import accountEnglish from '../../../../assets/i18n/account/en.json';

import { ResultPageService } from '../../app/result-page/result-page.service';
import { INITIAL_RESULT_PAGE_STATE, type ResultPageState } from '../../app/result-page/result-page-state';
import { AppConfigService } from '../../config/app-config.service';
import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { ResultsPageComponent } from './results-page.component';

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

const input = (host: HTMLElement, selector: string) => host.querySelector<HTMLInputElement>(`${selector} input`);

async function page(state: Partial<ResultPageState>, answer = true) {
  const pageState = signal<ResultPageState>({ ...INITIAL_RESULT_PAGE_STATE, ...state });
  const pages = { state: pageState, checkSlug: vi.fn(() => of(false)), create: vi.fn(() => of(answer)), update: vi.fn(() => of(answer)) };
  TestBed.configureTestingModule({
    providers: [
      provideEnglishTranslations(accountEnglish),
      { provide: ResultPageService, useValue: pages },
      { provide: AppConfigService, useValue: { getLiveResultsUrl: () => 'https://live.example.org' } },
    ],
  });
  const fixture = TestBed.createComponent(ResultsPageComponent);
  await fixture.whenStable();
  return { host: fixture.nativeElement as HTMLElement, fixture, pages, pageState };
}

describe('the result-page form', () => {
  it.each([
    { case: 'not loaded', state: {}, slug: { value: '', disabled: true }, name: { value: '', disabled: true } },
    { case: 'no page', state: { loaded: true, slug: 'kicker', name: 'Kicker' }, slug: { value: 'kicker', disabled: false }, name: { value: 'Kicker', disabled: false } },
    { case: 'a page', state: { loaded: true, _id: 'p1', slug: 'kicker', name: 'Kicker' }, slug: undefined, name: { value: 'Kicker', disabled: false } },
  ])('follows the state: $case', async ({ state, slug, name }) => {
    const { host } = await page(state);
    const field = (selector: string) => {
      const found = input(host, selector);
      return found ? { value: found.value, disabled: found.disabled } : undefined;
    };
    expect([field('.slug'), field('.name')]).toEqual([slug, name]);
    expect(host.querySelector('.page-link')?.getAttribute('href')).toBe(state._id ? 'https://live.example.org/kicker' : undefined);
  });

  it('creates the page with the slug form and enables the form again when the service fails', async () => {
    const { host, fixture, pages } = await page({ loaded: true }, false);
    const slug = input(host, '.slug');
    const name = input(host, '.name');
    if (!slug || !name) throw new Error('fields missing');
    slug.value = 'Kicker Open';
    slug.dispatchEvent(new Event('input'));
    name.value = ' Kicker Open ';
    name.dispatchEvent(new Event('input'));
    await vi.waitFor(async () => {
      await fixture.whenStable();
      expect(host.querySelector('qor-button.save button')?.hasAttribute('disabled')).toBe(false);
    });
    expect(host.querySelector('.sample .slug')?.textContent).toBe('kicker_open');
    host.querySelector<HTMLButtonElement>('qor-button.save button')?.click();
    expect(pages.create).toHaveBeenCalledWith('kicker_open', 'Kicker Open');
    await fixture.whenStable();
    expect(input(host, '.slug')?.disabled).toBe(false);
  });
});

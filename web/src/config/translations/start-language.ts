import { TranslateService } from '@ngx-translate/core';

/** The browser storage key of the language the user chose. */
export const LANGUAGE_STORAGE_KEY = 'qor-language';

const DEFAULT_LANGUAGE = 'en';

/** A language the configuration offers; only the code matters here. */
export interface OfferedLanguage {
  code: string;
}

/** The first offered language; English when the configuration offers none. */
export function fallbackLanguage(offered: readonly OfferedLanguage[]): string {
  return offered[0]?.code ?? DEFAULT_LANGUAGE;
}

/**
 * The stored choice when it is offered, else the first browser language whose primary subtag is offered, else the
 * fallback language.
 */
export function startLanguage(
  offered: readonly OfferedLanguage[],
  stored: string | null,
  browserLanguages: readonly string[],
): string {
  const codes = offered.length > 0 ? offered.map((language) => language.code) : [DEFAULT_LANGUAGE];
  if (stored !== null && codes.includes(stored)) {
    return stored;
  }
  const fromBrowser = browserLanguages
    .map((language) => language.split('-')[0].toLowerCase())
    .find((primary) => codes.includes(primary));
  return fromBrowser ?? fallbackLanguage(offered);
}

/** Sets the fallback and the start language of a page. */
export function setUpLanguages(
  translate: TranslateService,
  offered: readonly OfferedLanguage[],
  storage: Pick<Storage, 'getItem'> = localStorage,
  browserLanguages: readonly string[] = navigator.languages,
): void {
  translate.setFallbackLang(fallbackLanguage(offered));
  translate.use(startLanguage(offered, storage.getItem(LANGUAGE_STORAGE_KEY), browserLanguages));
}

import { hasRegisteredLocale, LANGUAGE_STORAGE_KEY } from '../config/translations';
import { browserLanguages, negotiateLocale } from '../ui-kit/dates/negotiate-locale';

const DEFAULT_LOCALE = 'en-US';

/**
 * The locale of number and date pipes: the stored language negotiated against the browser's languages. Not the
 * translation language. A locale the build has no data for would make every pipe fail, so it becomes "en-US".
 */
export function localeIdFactory(): string {
  const locale = negotiateLocale(storedLanguage(), browserLanguages());
  return hasRegisteredLocale(locale) ? locale : DEFAULT_LOCALE;
}

function storedLanguage(): string | null {
  try {
    return localStorage.getItem(LANGUAGE_STORAGE_KEY);
  } catch {
    return null;
  }
}

import { computed, inject, Injectable } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';
import { format as formatPattern } from 'date-fns';

import { formatDuration } from './format-duration';
import { browserLanguages, negotiateLocale } from './negotiate-locale';
import { patternLocale } from './pattern-locales';
import { DateValue, readDate } from './read-date';

export type { DateValue } from './read-date';

/** How much of a date `format` shows. */
export type DateFormatKind = 'date' | 'dateTime' | 'dateTimeSeconds' | 'time';


const KIND_OPTIONS: Readonly<Record<DateFormatKind, Intl.DateTimeFormatOptions>> = {
  date: { dateStyle: 'medium' },
  dateTime: { dateStyle: 'medium', timeStyle: 'short' },
  dateTimeSeconds: { dateStyle: 'medium', timeStyle: 'medium' },
  time: { timeStyle: 'short' },
};

const FALLBACK_LOCALE = 'en-US';

/** Dates, times and durations in the user's language. */
@Injectable({ providedIn: 'root' })
export class DateFormatService {
  private readonly translate = inject(TranslateService);
  private readonly formatters = new Map<string, Intl.DateTimeFormat>();

  /** The locale of dates: the translation language, as the browser's languages refine it. */
  readonly dateLocale = computed(() => negotiateLocale(this.translate.currentLang(), browserLanguages()));

  /** The date in the date locale; the empty text for nothing, the empty text or an unreadable date. */
  format(value: DateValue | null | undefined, kind: DateFormatKind = 'date'): string {
    const date = readDate(value);
    return date ? this.formatter(this.dateLocale(), kind).format(date) : '';
  }

  /** The date by a date-fns pattern such as "yyyy-MM-dd" or "PPp"; the empty text for an unreadable date. */
  formatDate(pattern: string, date: DateValue = new Date()): string {
    const readable = readDate(date);
    return readable ? formatPattern(readable, pattern, { locale: patternLocale(this.dateLocale()) }) : '';
  }

  formatDuration(milliseconds: number): string {
    return formatDuration(milliseconds);
  }

  private formatter(locale: string, kind: DateFormatKind): Intl.DateTimeFormat {
    const key = `${locale}|${kind}`;
    let formatter = this.formatters.get(key);
    if (!formatter) {
      formatter = createFormatter(locale, kind);
      this.formatters.set(key, formatter);
    }
    return formatter;
  }
}

// A locale the platform refuses (a malformed tag from the browser) gets the English one rather than failing a page.
function createFormatter(locale: string, kind: DateFormatKind): Intl.DateTimeFormat {
  try {
    return new Intl.DateTimeFormat(locale, KIND_OPTIONS[kind]);
  } catch {
    return new Intl.DateTimeFormat(FALLBACK_LOCALE, KIND_OPTIONS[kind]);
  }
}

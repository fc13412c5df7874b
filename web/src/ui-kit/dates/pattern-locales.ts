import { Locale } from 'date-fns';
import { da, de, enUS, es, fr, it, ja, nl, pl, pt, ru, zhCN } from 'date-fns/locale';

const PATTERN_LOCALES: Readonly<Record<string, Locale>> = {
  da,
  de,
  en: enUS,
  es,
  fr,
  it,
  ja,
  nl,
  pl,
  pt,
  ru,
  zh: zhCN,
};

/** The date pattern locale of a locale tag, by its language; English (United States) for any other. */
export function patternLocale(tag: string): Locale {
  return PATTERN_LOCALES[tag.trim().split('-')[0].toLowerCase()] ?? enUS;
}

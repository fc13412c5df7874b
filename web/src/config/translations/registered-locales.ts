import { registerLocaleData } from '@angular/common';
import localeDa from '@angular/common/locales/da';
import localeDe from '@angular/common/locales/de';
import localeEn from '@angular/common/locales/en';
import localeEs from '@angular/common/locales/es';
import localeFr from '@angular/common/locales/fr';
import localeIt from '@angular/common/locales/it';
import localeJa from '@angular/common/locales/ja';
import localeNl from '@angular/common/locales/nl';
import localePt from '@angular/common/locales/pt';
import localeRu from '@angular/common/locales/ru';
import localeZh from '@angular/common/locales/zh';

// Dates and numbers can be shown in these locales even where no translation exists.
const LOCALES: readonly unknown[] = [
  localeDa,
  localeDe,
  localeEn,
  localeFr,
  localeEs,
  localeIt,
  localeNl,
  localePt,
  localeRu,
  localeJa,
  localeZh,
];

export function registerLocales(): void {
  LOCALES.forEach((locale) => registerLocaleData(locale));
}

const REGISTERED_LANGUAGES = new Set(['da', 'de', 'en', 'fr', 'es', 'it', 'nl', 'pt', 'ru', 'ja', 'zh']);

/** Whether the pipes have data for the tag's language (the framework takes "de-CH" from "de"). */
export function hasRegisteredLocale(tag: string): boolean {
  return REGISTERED_LANGUAGES.has(tag.split('-')[0].toLowerCase());
}

export { provideTranslations } from './provide-translations';
export { LANGUAGE_STORAGE_KEY, fallbackLanguage, setUpLanguages, startLanguage } from './start-language';
export type { OfferedLanguage } from './start-language';
export { hasRegisteredLocale } from './registered-locales';
export { TRANSLATION_SOURCE } from './translation-source';
export type { TranslationSource } from './translation-source';

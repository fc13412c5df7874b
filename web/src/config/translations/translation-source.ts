import { InjectionToken } from '@angular/core';

/** What the translation loader needs to know about the running build; the application configuration supplies it. */
export interface TranslationSource {
  getSport(): string;
  getBuildNumber(): number;
}

export const TRANSLATION_SOURCE = new InjectionToken<TranslationSource>('TRANSLATION_SOURCE');

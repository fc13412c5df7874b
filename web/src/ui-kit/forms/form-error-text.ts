import { ValidationErrors } from '@angular/forms';
import { TranslateService } from '@ngx-translate/core';

/** The translation key of a form control's error. */
export const formErrorKey = (error: string) => `COMMON-FORM_ERRORS-${error}`;

/**
 * The one error text of a form control: the translation of its first error that has a non-empty text. An error
 * without a text counts as empty, so the next one shows and a raw key never does. With `withParams`, an error's
 * detail object fills the text's parameters.
 */
export function formErrorText(
  translate: TranslateService,
  errors: ValidationErrors | null | undefined,
  withParams = false,
): string {
  for (const [error, detail] of Object.entries(errors ?? {})) {
    const key = formErrorKey(error);
    if (!translate.hasTranslationKey(key)) continue;
    const params = withParams && detail !== null && typeof detail === 'object' ? detail : undefined;
    const text = translate.instant(key, params);
    if (typeof text === 'string' && text !== '') return text;
  }
  return '';
}

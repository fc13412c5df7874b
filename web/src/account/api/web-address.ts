import type { AbstractControl, ValidationErrors } from '@angular/forms';

/**
 * An optional http(s) scheme, a host with a dot and a top-level part of 2 to 6 letters or dots, an optional path.
 * The path is one flat character class: a repeated group inside a repeated group accepts the same addresses but
 * backtracks without end on a long path that fails near its end.
 */
export const WEB_ADDRESS = /^(https?:\/\/)?([\da-z.-]+)\.([a-z.]{2,6})[/\w .-]*\/?$/;
export const MAX_WEB_ADDRESS_LENGTH = 2048;

export function isWebAddress(text: string): boolean {
  return text.length <= MAX_WEB_ADDRESS_LENGTH && WEB_ADDRESS.test(text);
}

export function webAddressValidator(control: AbstractControl<string>): ValidationErrors | null {
  const value = control.value ?? '';
  return value === '' || isWebAddress(value) ? null : { httpsUrl: { value } };
}

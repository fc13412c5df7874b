import { AbstractControl, ValidationErrors, ValidatorFn } from '@angular/forms';

// Letters, combining marks, symbols, digits and punctuation: any blank or other separator is refused.
const USER_NAME = /^[\p{L}\p{M}\p{S}\p{N}\p{P}]+$/u;

/** A pool user name: after trimming, empty (left to `required`) or without any separator. */
export const usernameValidator: ValidatorFn = (control: AbstractControl): ValidationErrors | null => {
  const value = String(control.value ?? '').trim();
  return value === '' || USER_NAME.test(value) ? null : { username: true };
};

export const PASSWORD_MIN_LENGTH = 8;

/**
 * Marks the repeat field with `passwordMismatch` while it differs from the password, and removes just that error
 * again once they are equal; the field's other errors stay as its own validators left them.
 */
export function passwordsMatch(passwordName = 'password', repeatName = 'passwordRepeat'): ValidatorFn {
  return (group: AbstractControl): null => {
    const password = group.get(passwordName);
    const repeat = group.get(repeatName);
    if (!password || !repeat) {
      return null;
    }
    const errors: ValidationErrors = { ...repeat.errors };
    delete errors['passwordMismatch'];
    if (repeat.value !== password.value) {
      errors['passwordMismatch'] = true;
    }
    repeat.setErrors(Object.keys(errors).length > 0 ? errors : null);
    return null;
  };
}

import type { AbstractControl, ValidationErrors } from '@angular/forms';

/** On the repetition: it must equal its form's `newPassword`. */
export function passwordMatch(control: AbstractControl): ValidationErrors | null {
  const typed = control.parent?.get('newPassword')?.value as string | undefined;
  return control.value === '' || typed === undefined || control.value === typed ? null : { passwordMismatch: true };
}

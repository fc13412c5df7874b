import { AbstractControl, FormControl, FormGroup, ValidationErrors, ValidatorFn, Validators } from '@angular/forms';

/** The recipient that stands for every entry of the tournament. */
export const ALL_RECIPIENTS = '<all>';

/** Lengths counted without surrounding blanks, so a text of blanks only is empty. */
export function trimmedLength(min: number, max: number): ValidatorFn {
  return (control: AbstractControl<string | null>): ValidationErrors | null => {
    const length = (control.value ?? '').trim().length;
    if (length === 0) return { required: true };
    if (length < min) return { minlength: { requiredLength: min, actualLength: length } };
    if (length > max) return { maxlength: { requiredLength: max, actualLength: length } };
    return null;
  };
}

export type MessageForm = FormGroup<{
  recipient: FormControl<string | null>;
  title: FormControl<string | null>;
  message: FormControl<string | null>;
}>;

export function messageForm(defaultTitle: string): MessageForm {
  return new FormGroup({
    recipient: new FormControl<string | null>(null, Validators.required),
    title: new FormControl<string | null>(defaultTitle, trimmedLength(3, 50)),
    message: new FormControl<string | null>('', trimmedLength(10, 200)),
  });
}

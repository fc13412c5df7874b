import type { AbstractControl, AsyncValidator, ValidationErrors } from '@angular/forms';
import { catchError, map, type Observable, of, switchMap, timer } from 'rxjs';

import { toSlug } from '../../engine/helpers/to-slug';

export const SLUG_MIN_LENGTH = 3;
/** The free check waits this long after the last change. */
export const SLUG_CHECK_DELAY_MS = 200;

export function slugMinLength(control: AbstractControl<string>): ValidationErrors | null {
  const text = control.value ?? '';
  const length = text === '' ? 0 : toSlug(text).length;
  return length < SLUG_MIN_LENGTH ? { minlength: { requiredLength: SLUG_MIN_LENGTH, actualLength: length } } : null;
}

/** The typed characters the address leaves out; white space counts as "_", which it keeps. */
export function slugCharacters(control: AbstractControl<string>): ValidationErrors | null {
  const prepared = (control.value ?? '').trim().toLowerCase().replace(/\s/g, '_');
  const slug = toSlug(control.value ?? '');
  if (prepared === slug) return null;
  const kept = [...slug];
  const lacking: string[] = [];
  for (const character of prepared) {
    const at = kept.indexOf(character);
    if (at === -1) lacking.push(character);
    else kept.splice(at, 1);
  }
  return lacking.length === 0 ? null : { slugInvalidCharacters: { chars: [...new Set(lacking)].join(' ') } };
}

/** Refuses an address another page has; a check that fails counts as free. */
export class DuplicateSlugValidator implements AsyncValidator {
  constructor(private readonly checkSlug: (slug: string) => Observable<boolean>) {}

  validate(control: AbstractControl<string>): Observable<ValidationErrors | null> {
    return timer(SLUG_CHECK_DELAY_MS).pipe(
      switchMap(() => this.checkSlug(toSlug(control.value ?? ''))),
      map((exists) => (exists ? { slugAlreadyExists: true } : null)),
      catchError(() => of(null)),
    );
  }
}

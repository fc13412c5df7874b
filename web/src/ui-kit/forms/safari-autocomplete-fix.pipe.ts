import { Pipe, PipeTransform } from '@angular/core';

/**
 * Keeps browsers from taking a field's label for a name or address field and offering to fill it: every blank
 * becomes a no-break space and the first Latin letter a the Cyrillic letter а.
 */
@Pipe({ name: 'safariAutocompleteFix' })
export class SafariAutocompleteFixPipe implements PipeTransform {
  transform(value: string | null | undefined): string {
    if (!value) return '';
    return value.replaceAll(' ', '\u00a0').replace('a', '\u0430');
  }
}

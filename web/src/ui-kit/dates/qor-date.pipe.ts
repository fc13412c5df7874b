import { inject, Pipe, PipeTransform } from '@angular/core';

import { DateFormatKind, DateFormatService, DateValue } from './date-format.service';

/** A date in the user's language; not pure, so it follows a language change. */
@Pipe({ name: 'qorDate', pure: false })
export class QorDatePipe implements PipeTransform {
  private readonly dates = inject(DateFormatService);

  transform(value: DateValue | null | undefined, kind: DateFormatKind = 'date'): string {
    return this.dates.format(value, kind);
  }
}

export { DateFormatService } from './date-format.service';
export type { DateFormatKind, DateValue } from './date-format.service';
export { formatDuration } from './format-duration';
export { browserLanguages, negotiateLocale } from './negotiate-locale';
export { patternLocale } from './pattern-locales';
export { QorDatePipe } from './qor-date.pipe';
export { readDate } from './read-date';

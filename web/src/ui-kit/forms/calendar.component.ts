import {
  afterNextRender,
  ChangeDetectionStrategy,
  Component,
  computed,
  ElementRef,
  inject,
  Injector,
  input,
  linkedSignal,
  output,
} from '@angular/core';
import {
  addDays,
  addMonths,
  endOfWeek,
  isSameDay,
  isSameMonth,
  startOfMonth,
  startOfWeek,
} from 'date-fns';

import { IconButtonComponent } from '../buttons/icon-button.component';
import { DateFormatService } from '../dates/date-format.service';
import { patternLocale } from '../dates/pattern-locales';

const DAY_KEYS: Readonly<Record<string, (day: Date, weekStartsOn: 0 | 1 | 2 | 3 | 4 | 5 | 6) => Date>> = {
  ArrowLeft: (day) => addDays(day, -1),
  ArrowRight: (day) => addDays(day, 1),
  ArrowUp: (day) => addDays(day, -7),
  ArrowDown: (day) => addDays(day, 7),
  PageUp: (day) => addMonths(day, -1),
  PageDown: (day) => addMonths(day, 1),
  Home: (day, weekStartsOn) => startOfWeek(day, { weekStartsOn }),
  End: (day, weekStartsOn) => endOfWeek(day, { weekStartsOn }),
};

/** A month of days to pick one from, with the pointer or the keys; the week starts as the date locale says. */
@Component({
  selector: 'qor-calendar',
  imports: [IconButtonComponent],
  template: `
    <div class="month">
      <qor-icon-button icon="chevron_left" size="small" (click)="moveActive(addMonths(active(), -1))" />
      <span class="title">{{ monthTitle() }}</span>
      <qor-icon-button icon="chevron_right" size="small" (click)="moveActive(addMonths(active(), 1))" />
    </div>
    <div class="grid" role="grid" (keydown)="navigate($event)">
      @for (name of weekdayNames(); track $index) {
        <span class="weekday" role="columnheader">{{ name }}</span>
      }
      @for (day of days(); track day.getTime()) {
        <button
          type="button"
          class="day"
          role="gridcell"
          [class.outside]="!isSameMonth(day, active())"
          [class.today]="isSameDay(day, today)"
          [class.selected]="selected() && isSameDay(day, selected()!)"
          [attr.aria-selected]="!!selected() && isSameDay(day, selected()!)"
          [attr.tabindex]="isSameDay(day, active()) ? 0 : -1"
          [attr.data-day]="day.getDate()"
          (click)="chosen.emit(day)"
        >
          {{ day.getDate() }}
        </button>
      }
    </div>
  `,
  styleUrl: './calendar.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CalendarComponent {
  readonly selected = input<Date | null>(null);
  readonly chosen = output<Date>();

  private readonly dates = inject(DateFormatService);
  private readonly host = inject<ElementRef<HTMLElement>>(ElementRef);
  private readonly injector = inject(Injector);
  protected readonly today = new Date();
  protected readonly isSameDay = isSameDay;
  protected readonly isSameMonth = isSameMonth;
  protected readonly addMonths = addMonths;

  /** The day the keys move from: the chosen one, else today. */
  protected readonly active = linkedSignal(() => this.selected() ?? this.today);
  private readonly weekStartsOn = computed(() => patternLocale(this.dates.dateLocale()).options?.weekStartsOn ?? 0);

  protected readonly monthTitle = computed(() =>
    new Intl.DateTimeFormat(this.dates.dateLocale(), { month: 'long', year: 'numeric' }).format(this.active()),
  );
  protected readonly days = computed(() => {
    const first = startOfWeek(startOfMonth(this.active()), { weekStartsOn: this.weekStartsOn() });
    return Array.from({ length: 42 }, (_, index) => addDays(first, index));
  });
  protected readonly weekdayNames = computed(() => {
    const weekday = new Intl.DateTimeFormat(this.dates.dateLocale(), { weekday: 'narrow' });
    return this.days()
      .slice(0, 7)
      .map((day) => weekday.format(day));
  });

  constructor() {
    afterNextRender(() => this.focusActive());
  }

  protected navigate(event: KeyboardEvent): void {
    const move = DAY_KEYS[event.key];
    if (!move) return;
    event.preventDefault();
    this.moveActive(move(this.active(), this.weekStartsOn()));
  }

  protected moveActive(day: Date): void {
    this.active.set(day);
    afterNextRender(() => this.focusActive(), { injector: this.injector });
  }

  private focusActive(): void {
    this.host.nativeElement.querySelector<HTMLElement>('.day[tabindex="0"]')?.focus();
  }
}

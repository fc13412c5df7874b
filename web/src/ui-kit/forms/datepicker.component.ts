import { CdkConnectedOverlay, CdkOverlayOrigin } from '@angular/cdk/overlay';
import { ChangeDetectionStrategy, Component, computed, inject, input, signal } from '@angular/core';
import { isValid, parse } from 'date-fns';

import { IconButtonComponent } from '../buttons/icon-button.component';
import { DateFormatService } from '../dates/date-format.service';
import { patternLocale } from '../dates/pattern-locales';
import { CalendarComponent } from './calendar.component';
import { FieldFrameComponent } from './field-frame.component';
import { panelPositions } from './field-state';
import { TextLikeControl } from './text-like-control';

// The forms a typed date may take: the locale's short and medium dates, and the ISO form.
const TYPED_PATTERNS = ['P', 'PP', 'yyyy-MM-dd'];

/** A date input with a calendar opened by the button after it; the form control holds a date. */
@Component({
  selector: 'qor-datepicker',
  imports: [CalendarComponent, CdkConnectedOverlay, CdkOverlayOrigin, FieldFrameComponent, IconButtonComponent],
  template: `
    <qor-field-frame cdkOverlayOrigin #origin="cdkOverlayOrigin" [class]="cssClass()" [field]="field">
      <input
        #entry
        [id]="field.id"
        [value]="shownDate()"
        [placeholder]="placeholder()"
        [disabled]="isDisabled()"
        (change)="typeDate(entry)"
        (focus)="onFocus($event)"
        (blur)="onBlur($event); entry.value = shownDate()"
      />
      <qor-icon-button
        qorFieldSuffix
        icon="calendar_month"
        size="small"
        [disabled]="isDisabled()"
        (click)="calendarOpen.set(!calendarOpen())"
      />
    </qor-field-frame>
    <ng-template
      cdkConnectedOverlay
      [cdkConnectedOverlayOrigin]="origin"
      [cdkConnectedOverlayOpen]="calendarOpen()"
      [cdkConnectedOverlayPositions]="positions"
      [cdkConnectedOverlayPanelClass]="'qor'"
      (overlayOutsideClick)="calendarOpen.set(false)"
      (overlayKeydown)="$event.key === 'Escape' && calendarOpen.set(false)"
      (detach)="calendarOpen.set(false)"
    >
      <qor-calendar class="qor-menu" [selected]="selectedDate()" (chosen)="pick($event)" />
    </ng-template>
  `,
  styleUrl: './text-input.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class.wide]': 'cssClass() === "wide"' },
})
export class DatepickerComponent extends TextLikeControl<Date | string> {
  readonly cssClass = input('wide', { alias: 'class' });

  private readonly dates = inject(DateFormatService);
  protected readonly positions = panelPositions('end');
  protected readonly calendarOpen = signal(false);

  protected readonly selectedDate = computed(() => {
    const value = this.currentValue();
    const date = value instanceof Date ? value : value ? new Date(value) : null;
    return date && isValid(date) ? date : null;
  });
  protected readonly shownDate = computed(() => this.dates.format(this.selectedDate()));

  protected override isActive(): boolean {
    return this.focused() || this.calendarOpen();
  }

  protected pick(date: Date): void {
    this.change(date);
    this.touch();
    this.calendarOpen.set(false);
  }

  /** A typed date the locale can read; an empty field clears the date, an unreadable text changes nothing. */
  protected typeDate(field: HTMLInputElement): void {
    const text = field.value.trim();
    if (text === '') {
      this.change(null);
      return;
    }
    const locale = patternLocale(this.dates.dateLocale());
    const date = TYPED_PATTERNS.map((pattern) => parse(text, pattern, new Date(), { locale })).find(isValid);
    if (date) this.change(date);
  }
}

import { CdkListbox, CdkOption } from '@angular/cdk/listbox';
import { CdkConnectedOverlay, CdkOverlayOrigin } from '@angular/cdk/overlay';
import { NgTemplateOutlet } from '@angular/common';
import {
  ChangeDetectionStrategy,
  Component,
  computed,
  ElementRef,
  input,
  output,
  signal,
  viewChild,
} from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { IconComponent } from '../buttons/icon.component';
import { FieldFrameComponent } from './field-frame.component';
import { nextFieldId } from './field-id';
import { FieldOption } from './field-option';
import { FieldState, panelPositions } from './field-state';

const OPENING_KEYS = ['ArrowDown', 'ArrowUp', 'Enter', ' '];

/**
 * The drop-down behind `qor-select` and `qor-number-select`: a field showing the chosen option and, below it, a
 * list of the options to pick from with the pointer or the keys.
 */
@Component({
  selector: 'qor-select-field',
  imports: [
    CdkConnectedOverlay,
    CdkListbox,
    CdkOption,
    CdkOverlayOrigin,
    FieldFrameComponent,
    IconComponent,
    NgTemplateOutlet,
    TranslatePipe,
  ],
  template: `
    <qor-field-frame
      cdkOverlayOrigin
      #origin="cdkOverlayOrigin"
      [class]="cssClass()"
      [field]="field"
      (pointerenter)="pointerEntered.emit()"
    >
      <button
        #trigger
        type="button"
        class="trigger"
        role="combobox"
        aria-haspopup="listbox"
        [id]="field.id"
        [attr.aria-expanded]="open()"
        [attr.aria-invalid]="invalid()"
        [disabled]="disabled()"
        (click)="toggle()"
        (keydown)="openByKey($event)"
        (focus)="focused.set(true)"
        (blur)="leave()"
      >
        <span class="shown">
          @if (selected(); as option) {
            <ng-container *ngTemplateOutlet="optionText; context: { $implicit: option }" />
          } @else {
            <span class="placeholder">{{ placeholder() }}</span>
          }
        </span>
        <qor-icon icon="arrow_drop_down" />
      </button>
    </qor-field-frame>
    <ng-template
      cdkConnectedOverlay
      [cdkConnectedOverlayOrigin]="origin"
      [cdkConnectedOverlayOpen]="open()"
      [cdkConnectedOverlayPositions]="positions"
      [cdkConnectedOverlayMinWidth]="originWidth()"
      [cdkConnectedOverlayPanelClass]="'qor'"
      (attach)="listbox()?.focus()"
      (overlayOutsideClick)="close()"
      (overlayKeydown)="closeByKey($event)"
      (detach)="close()"
    >
      <ul
        cdkListbox
        class="qor-menu options"
        [cdkListboxValue]="selectedValues()"
        [attr.aria-labelledby]="field.id"
        (cdkListboxValueChange)="choose($event.value)"
      >
        @for (option of options(); track $index) {
          <li
            class="qor-menu-entry option"
            [class.described]="!!option.description"
            [cdkOption]="option.value"
            [cdkOptionDisabled]="!!option.disabled"
          >
            <span class="title"><ng-container *ngTemplateOutlet="optionText; context: { $implicit: option }" /></span>
            @if (option.description; as description) {
              <span class="description">{{ description | translate }}</span>
            }
          </li>
        }
      </ul>
    </ng-template>
    <ng-template #optionText let-option>
      @if (option.label) {
        {{ option.label | translate: option.params }}
      } @else {
        {{ option.text ?? option.value }}
      }
    </ng-template>
  `,
  styleUrl: './select-field.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SelectFieldComponent<T> {
  readonly label = input('');
  readonly cssClass = input('');
  readonly placeholder = input('');
  readonly options = input<readonly FieldOption<T>[]>([]);
  readonly value = input<T | null>(null);
  readonly disabled = input(false);
  readonly invalid = input(false);
  readonly errorText = input('');

  readonly chosen = output<T>();
  readonly opened = output<void>();
  readonly pointerEntered = output<void>();
  readonly left = output<void>();

  protected readonly positions = panelPositions('start');
  protected readonly open = signal(false);
  protected readonly focused = signal(false);
  protected readonly selected = computed(() => this.options().find((option) => option.value === this.value()));
  protected readonly field: FieldState = {
    label: this.label,
    id: nextFieldId(),
    floating: computed(() => this.open() || !!this.selected() || !!this.placeholder()),
    active: computed(() => this.open() || this.focused()),
    invalid: this.invalid,
    disabled: this.disabled,
    errorText: this.errorText,
  };
  // The list refuses a chosen value that is none of its options.
  protected readonly selectedValues = computed(() => (this.selected() ? [this.value() as T] : []));
  protected readonly listbox = viewChild(CdkListbox);
  private readonly trigger = viewChild.required<ElementRef<HTMLButtonElement>>('trigger');
  private readonly originElement = viewChild.required(CdkOverlayOrigin);

  protected originWidth(): number {
    return this.originElement().elementRef.nativeElement.getBoundingClientRect().width;
  }

  protected toggle(): void {
    if (this.open()) this.close();
    else this.show();
  }

  protected openByKey(event: KeyboardEvent): void {
    if (!OPENING_KEYS.includes(event.key) || this.open()) return;
    event.preventDefault();
    this.show();
  }

  protected closeByKey(event: KeyboardEvent): void {
    if (event.key === 'Escape' || event.key === 'Tab') {
      event.preventDefault();
      this.close();
    }
  }

  /** The list answers a click on the chosen option by unchoosing it: that only closes the list. */
  protected choose(values: readonly (T | null)[]): void {
    const [value] = values;
    if (values.length > 0 && value !== this.value()) this.chosen.emit(value as T);
    this.close();
  }

  protected close(): void {
    if (!this.open()) return;
    this.open.set(false);
    this.trigger().nativeElement.focus();
  }

  protected leave(): void {
    this.focused.set(false);
    if (!this.open()) this.left.emit();
  }

  private show(): void {
    this.opened.emit();
    this.open.set(true);
  }
}

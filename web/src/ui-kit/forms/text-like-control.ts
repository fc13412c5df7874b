import { computed, Directive, input, output, Signal, signal } from '@angular/core';

import { BoundControl } from './bound-control';
import { nextFieldId } from './field-id';
import { FieldState } from './field-state';

/** A bound control typed into: it shows in the field frame, reports its focus, and counts as touched when left. */
@Directive()
export abstract class TextLikeControl<T> extends BoundControl<T> {
  /** A translation key. */
  readonly label = input('');
  readonly placeholder = input('');
  abstract readonly cssClass: Signal<string>;

  readonly focus = output<FocusEvent>();
  readonly blur = output<FocusEvent>();

  protected readonly focused = signal(false);
  protected readonly hasValue = computed(() => (this.currentValue() ?? '') !== '');

  /** The frame's view of this control. */
  protected readonly field: FieldState = {
    label: this.label,
    id: nextFieldId(),
    floating: computed(() => this.focused() || this.hasValue() || !!this.placeholder()),
    active: computed(() => this.isActive()),
    invalid: this.showsError,
    disabled: this.isDisabled,
    errorText: this.errorText,
  };

  /** Whether the field is being worked in; a control with a panel also counts it while the panel is open. */
  protected isActive(): boolean {
    return this.focused();
  }

  protected onFocus(event: FocusEvent): void {
    this.focused.set(true);
    this.focus.emit(event);
  }

  protected onBlur(event: FocusEvent): void {
    this.focused.set(false);
    this.touch();
    this.blur.emit(event);
  }
}

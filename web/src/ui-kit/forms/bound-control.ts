import { computed, Directive, effect, inject, signal, untracked } from '@angular/core';
import { AbstractControl, ControlValueAccessor, FormControl, NgControl } from '@angular/forms';
import { TranslateService } from '@ngx-translate/core';

import { formErrorText } from './form-error-text';

/**
 * A kit control that edits the form control it is bound to (`formControl`, `formControlName` or `ngModel` on its
 * element); without one it keeps a value of its own. Its state is read from the form control itself, so a control
 * the page swaps in is followed at the next check, and an error shows only while the control is invalid and has
 * been changed by the user.
 */
@Directive()
export abstract class BoundControl<T> implements ControlValueAccessor {
  private readonly binding = inject(NgControl, { self: true, optional: true });
  private readonly ownControl = new FormControl<T | null>(null);
  private readonly translate = inject(TranslateService);
  // Moves on every event of the form control and whenever the form model hands over a value or state.
  private readonly revision = signal(0);
  private notifyChange: (value: T | null) => void = () => undefined;
  private notifyTouched: () => void = () => undefined;

  /** Whether an error's detail object fills its text. */
  protected readonly errorParams: boolean = false;

  protected readonly control = computed<AbstractControl<T | null>>(() => {
    this.revision();
    return this.binding?.control ?? this.ownControl;
  });
  protected readonly currentValue = computed(() => {
    this.revision();
    return this.control().value;
  });
  protected readonly isDisabled = computed(() => {
    this.revision();
    return this.control().disabled;
  });
  protected readonly showsError = computed(() => {
    this.revision();
    const control = this.control();
    return control.invalid && control.dirty;
  });
  protected readonly errorText = computed(() => {
    this.revision();
    this.translate.currentLang();
    return this.showsError() ? formErrorText(this.translate, this.control().errors, this.errorParams) : '';
  });

  constructor() {
    if (this.binding) this.binding.valueAccessor = this;
    effect((onCleanup) => {
      const subscription = this.control().events.subscribe(() => this.refresh());
      onCleanup(() => subscription.unsubscribe());
    });
  }

  writeValue(): void {
    this.refresh();
  }

  registerOnChange(notify: (value: T | null) => void): void {
    this.notifyChange = notify;
  }

  registerOnTouched(notify: () => void): void {
    this.notifyTouched = notify;
  }

  setDisabledState(): void {
    this.refresh();
  }

  /** A value the user chose: the form control takes it and counts as changed. */
  protected change(value: T | null): void {
    if (this.binding) {
      this.notifyChange(value);
    } else {
      this.ownControl.setValue(value);
      this.ownControl.markAsDirty();
    }
  }

  protected touch(): void {
    if (this.binding) this.notifyTouched();
    else this.ownControl.markAsTouched();
  }

  /** A value from the page's own input, for use without a form control; nobody is notified. */
  protected followInput(value: T | null): void {
    if (!this.binding) untracked(() => this.ownControl.setValue(value));
  }

  /** A value set by the control itself without notifying anyone (a value outside its choices). */
  protected replaceQuietly(value: T | null): void {
    this.control().setValue(value, { emitEvent: false });
    this.refresh();
  }

  private refresh(): void {
    this.revision.update((revision) => revision + 1);
  }
}

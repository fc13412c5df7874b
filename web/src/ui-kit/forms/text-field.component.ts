import { afterNextRender, ChangeDetectionStrategy, Component, ElementRef, input, output, viewChild } from '@angular/core';

import { IconButtonComponent } from '../buttons/icon-button.component';
import { FieldFrameComponent } from './field-frame.component';
import { SafariAutocompleteFixPipe } from './safari-autocomplete-fix.pipe';
import { TextLikeControl } from './text-like-control';

export type TextFieldValue = string | number | null;

/** A single-line field with a floating label and optional icon buttons before and after the input. */
@Component({
  selector: 'qor-text-field',
  imports: [FieldFrameComponent, IconButtonComponent, SafariAutocompleteFixPipe],
  template: `
    <qor-field-frame [class]="cssClass() + ' ' + size()" [field]="field" [fixAutofill]="true">
      @if (prefixIcon(); as icon) {
        <qor-icon-button qorFieldPrefix size="small" [icon]="icon" (click)="prefixIconClick.emit($event)" />
      }
      <input
        #entry
        [id]="field.id"
        [type]="type()"
        [value]="currentValue() ?? ''"
        [placeholder]="placeholder() | safariAutocompleteFix"
        [attr.autocomplete]="autocomplete() ?? null"
        [attr.maxlength]="maxlength() ?? null"
        [attr.tabindex]="tabIndex() ?? null"
        [attr.aria-invalid]="showsError()"
        [disabled]="isDisabled()"
        (input)="edit(entry)"
        (focus)="onFocus($event)"
        (blur)="onBlur($event)"
      />
      @if (suffixIcon(); as icon) {
        <qor-icon-button qorFieldSuffix size="small" [icon]="icon" (click)="suffixIconClick.emit($event)" />
      }
    </qor-field-frame>
  `,
  styleUrl: './text-input.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class.wide]': 'cssClass() === "wide"' },
})
export class TextFieldComponent extends TextLikeControl<TextFieldValue> {
  readonly cssClass = input('wide', { alias: 'class' });
  readonly type = input('text');
  readonly autocomplete = input<string>();
  readonly maxlength = input<number>();
  readonly size = input<'large' | 'small'>('large');
  readonly prefixIcon = input<string>();
  readonly suffixIcon = input<string>();
  readonly autofocus = input(false);
  readonly tabIndex = input<number>();

  readonly prefixIconClick = output<MouseEvent>();
  readonly suffixIconClick = output<MouseEvent>();

  protected override readonly errorParams = true;
  private readonly entry = viewChild.required<ElementRef<HTMLInputElement>>('entry');

  constructor() {
    super();
    afterNextRender(() => {
      if (this.autofocus()) this.entry().nativeElement.focus();
    });
  }

  protected edit(element: HTMLInputElement): void {
    // A number field gives a number, and nothing while it is empty.
    if (this.type() === 'number') this.change(element.value === '' ? null : element.valueAsNumber);
    else this.change(element.value);
  }

}

import { CdkTextareaAutosize } from '@angular/cdk/text-field';
import { ChangeDetectionStrategy, Component, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { FieldFrameComponent } from './field-frame.component';
import { TextLikeControl } from './text-like-control';

/** A multi-line field that grows with its content between `minRows` and `maxRows` lines. */
@Component({
  selector: 'qor-textarea',
  imports: [CdkTextareaAutosize, FieldFrameComponent, TranslatePipe],
  template: `
    <qor-field-frame [class]="cssClass()" [field]="field">
      <textarea
        #entry
        cdkTextareaAutosize
        [cdkAutosizeMinRows]="minRows()"
        [cdkAutosizeMaxRows]="maxRows()"
        [id]="field.id"
        [value]="currentValue() ?? ''"
        [placeholder]="placeholder() ? (placeholder() | translate) : ''"
        [readOnly]="readonly() === 'true'"
        [attr.aria-invalid]="showsError()"
        [disabled]="isDisabled()"
        (input)="change(entry.value)"
        (focus)="onFocus($event)"
        (blur)="onBlur($event)"
      ></textarea>
    </qor-field-frame>
  `,
  styleUrl: './text-input.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class.wide]': 'cssClass() === "wide"' },
})
export class TextareaComponent extends TextLikeControl<string> {
  readonly cssClass = input('wide', { alias: 'class' });
  readonly minRows = input(1);
  readonly maxRows = input(5);
  /** The text "true" makes it read-only. */
  readonly readonly = input('false');



}

import { ChangeDetectionStrategy, Component, ElementRef, input, viewChild } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { BUTTON_AXES } from './button-axes.directive';
import { applyClickRule } from './click-rule';
import { IconComponent } from './icon.component';

/**
 * A text button: the icon, when given, before the translated label. Its `click` is the host's own click event, which
 * reaches the page's handler only while the button is enabled and never bubbles further.
 */
@Component({
  selector: 'qor-button',
  imports: [IconComponent, TranslatePipe],
  template: `<button
    #face
    class="face"
    [class.icon-only]="!label()"
    [type]="type()"
    [disabled]="disabled()"
    [attr.tabindex]="tabindex() ?? null"
    (keydown.enter)="$event.stopPropagation()"
    (keydown.space)="$event.stopPropagation()"
  >
    @if (icon(); as icon) {
      <qor-icon [icon]="icon" />
    }
    @if (label(); as label) {
      <span class="label">{{ label | translate }}</span>
    }
  </button>`,
  styleUrl: './button-axes.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
  hostDirectives: [BUTTON_AXES],
  host: { '[class.disabled]': 'disabled()' },
})
export class ButtonComponent {
  readonly type = input<'button' | 'submit' | 'reset'>('button');
  readonly disabled = input(false);
  readonly label = input('');
  readonly icon = input<string>();
  readonly tabindex = input<number | string>();

  private readonly face = viewChild.required<ElementRef<HTMLButtonElement>>('face');

  focus(): void {
    this.face().nativeElement.focus();
  }

  constructor() {
    applyClickRule(() => this.disabled());
  }
}

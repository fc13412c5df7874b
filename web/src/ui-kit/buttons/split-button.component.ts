import { CdkMenu, CdkMenuItem, CdkMenuTrigger } from '@angular/cdk/menu';
import { ConnectedPosition } from '@angular/cdk/overlay';
import { NgTemplateOutlet } from '@angular/common';
import { ChangeDetectionStrategy, Component, ElementRef, inject, input, output } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { ButtonAxesDirective } from './button-axes.directive';
import { applyClickRule } from './click-rule';
import { IconComponent } from './icon.component';

/** One part of a split button: a translation key with its parameters, or a plain text. */
export interface SplitButtonPart<T> {
  readonly label?: string;
  readonly params?: Record<string, unknown>;
  readonly text?: string;
  readonly icon?: string;
  readonly value: T;
}

// Below the control and as wide as it, else above it.
const MENU_POSITIONS: ConnectedPosition[] = [
  { originX: 'end', originY: 'bottom', overlayX: 'end', overlayY: 'top' },
  { originX: 'end', originY: 'top', overlayX: 'end', overlayY: 'bottom' },
];

/**
 * The split button behind `qor-dropdown-button` and `qor-number-dropdown-button`: a main part and a narrow arrow
 * that opens a menu of further parts. It draws with the style axes of the button around it.
 */
@Component({
  selector: 'qor-split-button',
  imports: [CdkMenu, CdkMenuItem, CdkMenuTrigger, IconComponent, NgTemplateOutlet, TranslatePipe],
  template: `
    <button
      type="button"
      class="face main"
      [class.icon-only]="!main()?.label && !main()?.text"
      [disabled]="disabled()"
      [attr.tabindex]="tabindex() ?? null"
      (click)="chooseMain()"
    >
      <ng-container *ngTemplateOutlet="part; context: { $implicit: main() }" />
    </button>
    <button
      type="button"
      class="face arrow"
      tabindex="-1"
      [disabled]="disabled()"
      [cdkMenuTriggerFor]="menu"
      [cdkMenuPosition]="menuPositions"
    >
      <qor-icon icon="arrow_drop_down" />
    </button>
    <ng-template #menu>
      <div cdkMenu class="qor qor-menu" [style.width.px]="controlWidth()">
        @for (entry of entries(); track $index) {
          <button type="button" cdkMenuItem (cdkMenuItemTriggered)="chosen.emit(entry.value)">
            <ng-container *ngTemplateOutlet="part; context: { $implicit: entry }" />
          </button>
        }
      </div>
    </ng-template>
    <ng-template #part let-part>
      @if (part?.icon; as icon) {
        <qor-icon [icon]="icon" />
      }
      @if (part?.label; as label) {
        <span class="label">{{ label | translate: part.params }}</span>
      } @else if (part?.text; as text) {
        <span class="label">{{ text }}</span>
      }
    </ng-template>
  `,
  styleUrls: ['./button-axes.css', './split-button.component.css'],
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class]': 'axes.classes()' },
})
export class SplitButtonComponent<T> {
  readonly main = input<SplitButtonPart<T>>();
  readonly entries = input<readonly SplitButtonPart<T>[]>([]);
  readonly disabled = input(false);
  readonly tabindex = input<number | string>();

  /** The main part's value, or undefined without a main part. */
  readonly mainChosen = output<T | undefined>();
  readonly chosen = output<T>();

  protected readonly axes = inject(ButtonAxesDirective);
  protected readonly menuPositions = MENU_POSITIONS;
  private readonly host = inject<ElementRef<HTMLElement>>(ElementRef);

  protected controlWidth(): number {
    return this.host.nativeElement.getBoundingClientRect().width;
  }

  constructor() {
    applyClickRule(() => this.disabled());
  }

  protected chooseMain(): void {
    this.mainChosen.emit(this.main()?.value);
  }
}

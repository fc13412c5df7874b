import { ChangeDetectionStrategy, Component, input, linkedSignal, output } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { ColorCircleDirective } from '../../ui-kit/badges/color-circle.directive';
import type { ModiColor } from '../../ui-kit/badges/modi-colors';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { BUCKET_COLORS } from '../setup/discipline-form';

/** The nine colour swatches in the bucket colours' order; choosing one emits it. With mark options, a column of
 * the public and glow toggles beside them, each emitting its new value. */
@Component({
  selector: 'app-color-selector',
  imports: [ColorCircleDirective, IconComponent, TranslatePipe],
  template: `
    <div class="swatches">
      @for (color of colors; track color) {
        <button
          type="button"
          qorColorCircle
          [color]="color"
          [class.selected]="color === selected()"
          [attr.aria-label]="color"
          [attr.aria-pressed]="color === selected()"
          (click)="colorSelected.emit(color)"
        ></button>
      }
    </div>
    @if (showMarkOptions()) {
      <div class="mark-options">
        <button
          type="button"
          class="toggle public"
          [class.off]="!isPublic()"
          [attr.aria-pressed]="isPublic()"
          [title]="'COMMON-MARK_PUBLIC' | translate"
          (click)="togglePublic()"
        >
          <qor-icon icon="visibility" />
        </button>
        <button
          type="button"
          class="toggle glow"
          [class.off]="!glow()"
          [attr.aria-pressed]="glow()"
          [title]="'COMMON-MARK_GLOW' | translate"
          (click)="toggleGlow()"
        >
          <qor-icon icon="auto_awesome" />
        </button>
      </div>
    }
  `,
  styles: `
    :host {
      display: flex;
      gap: 12px;
      padding: 12px;
    }

    .swatches {
      display: grid;
      grid-template-columns: repeat(3, auto);
      gap: 8px;
    }

    .selected {
      outline: 2px solid var(--foreground-fg-default);
      outline-offset: 2px;
    }

    .mark-options {
      display: flex;
      flex-direction: column;
      gap: 8px;
    }

    .toggle {
      position: relative;
      display: grid;
      place-items: center;
      width: 28px;
      height: 28px;
      padding: 0;
      border: 1px solid var(--foreground-fg-default);
      border-radius: 50%;
      background: none;
      color: inherit;
      cursor: pointer;
    }

    .toggle.off {
      opacity: 0.6;
    }

    .toggle.off::after {
      content: '';
      position: absolute;
      width: 2px;
      height: 24px;
      background: currentColor;
      transform: rotate(45deg);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ColorSelectorComponent {
  readonly selected = input<string>();
  readonly showMarkOptions = input(false);
  readonly initialPublic = input(false);
  readonly initialGlow = input(false);
  readonly colorSelected = output<ModiColor>();
  readonly isPublicChange = output<boolean>();
  readonly glowChange = output<boolean>();

  protected readonly colors: readonly ModiColor[] = BUCKET_COLORS;
  protected readonly isPublic = linkedSignal(() => this.initialPublic());
  protected readonly glow = linkedSignal(() => this.initialGlow());

  protected togglePublic(): void {
    this.isPublic.update((value) => !value);
    this.isPublicChange.emit(this.isPublic());
  }

  protected toggleGlow(): void {
    this.glow.update((value) => !value);
    this.glowChange.emit(this.glow());
  }
}

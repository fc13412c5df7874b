import { ChangeDetectionStrategy, Component, computed, input, model } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

/** A choice of a button bar; `name` is a translation key and tells the choices apart. */
export interface ButtonBarValue {
  readonly name: string;
}

/** Equal-width buttons of which one is active: the one named like `selected`, else the first. */
@Component({
  selector: 'qor-button-bar',
  imports: [TranslatePipe],
  template: `
    @for (value of values() ?? []; track $index) {
      <button
        type="button"
        [class.active]="$index === activeIndex()"
        [attr.aria-pressed]="$index === activeIndex()"
        (click)="selected.set(value)"
      >
        {{ value.name | translate }}
      </button>
    }
  `,
  styles: `
    :host {
      display: flex;
      border: 1px solid var(--foreground-fg-lines-darker);
      border-radius: 4px;
      overflow: hidden;
    }

    button {
      flex: 1 1 0;
      height: 36px;
      padding: 0 8px;
      border: none;
      border-left: 1px solid var(--foreground-fg-lines-darker);
      background: none;
      color: var(--foreground-fg-muted);
      font-family: var(--font-headline);
      font-size: 14px;
      font-weight: 700;
      text-transform: uppercase;
      cursor: pointer;
    }

    button:first-child {
      border-left: none;
    }

    button.active {
      background: var(--accent-primary);
      color: var(--foreground-fg-emphasis);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ButtonBarComponent<T extends ButtonBarValue = ButtonBarValue> {
  readonly values = input<readonly T[]>();
  readonly selected = model<T>();

  protected readonly activeIndex = computed(() => {
    const values = this.values();
    if (!values) return -1;
    const selected = this.selected();
    return selected ? values.findIndex((value) => value.name === selected.name) : 0;
  });
}

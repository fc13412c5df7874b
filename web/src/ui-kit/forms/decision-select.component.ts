import {
  ChangeDetectionStrategy,
  Component,
  contentChildren,
  effect,
  forwardRef,
  inject,
  input,
  model,
  output,
} from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { BoundControl } from './bound-control';

/**
 * A picker over projected `qor-decision-select-item` cards: choosing one marks it alone as selected and emits its
 * value (also to a bound form control, touched the first time). A value written from outside selects the matching
 * card without emitting.
 */
@Component({
  selector: 'qor-decision-select',
  template: '<ng-content />',
  styles: ':host { display: flex; flex-wrap: wrap; gap: 16px; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { role: 'radiogroup', '[attr.aria-disabled]': 'isDisabled()' },
})
export class DecisionSelectComponent<T = unknown> extends BoundControl<T> {
  readonly value = model<T>();

  private readonly items = contentChildren(forwardRef(() => DecisionSelectItemComponent));
  private touchedOnce = false;

  constructor() {
    super();
    effect(() => this.followInput(this.value() ?? null));
    effect(() => {
      const current = this.currentValue();
      for (const item of this.items()) item.selected.set(item.value() === current);
    });
  }

  choose(value: T): void {
    if (this.isDisabled()) return;
    this.value.set(value);
    this.change(value);
    if (!this.touchedOnce) {
      this.touchedOnce = true;
      this.touch();
    }
  }
}

/** One selectable card of `qor-decision-select`, with a picture, a title and a description. */
@Component({
  selector: 'qor-decision-select-item',
  imports: [TranslatePipe],
  template: `
    <button type="button" class="card" [attr.aria-checked]="selected()" role="radio" (click)="pick()">
      @if (image(); as image) {
        <svg class="picture" viewBox="0 0 64 64" aria-hidden="true"><use [attr.href]="image + '#icon'" /></svg>
      }
      <span class="title">{{ title() | translate }}</span>
      @if (description()) {
        <span class="description">{{ description() | translate }}</span>
      }
    </button>
  `,
  styles: `
    :host {
      display: flex;
      flex: 1 1 200px;
    }

    .card {
      display: flex;
      flex: 1;
      flex-direction: column;
      align-items: center;
      gap: 8px;
      padding: 20px 16px;
      border: 2px solid var(--foreground-fg-lines-darker);
      border-radius: 8px;
      background: var(--background-bg-cards);
      color: inherit;
      font: inherit;
      text-align: center;
      cursor: pointer;
    }

    .card[aria-checked='true'] {
      border-color: var(--accent-secondary);
      background: var(--accent-secondary-light);
    }

    .picture {
      width: 64px;
      height: 64px;
      fill: currentColor;
    }

    .title {
      font-size: 16px;
      font-weight: 500;
    }

    .description {
      font-size: 14px;
      color: var(--foreground-fg-muted);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DecisionSelectItemComponent<T = unknown> {
  /** The path of a picture file whose symbol `icon` is drawn. */
  readonly image = input<string>();
  readonly title = input('');
  readonly description = input('');
  readonly value = model<T>();
  readonly selected = model(false);

  readonly onSelected = output<T | undefined>();

  private readonly select = inject(DecisionSelectComponent, { optional: true });

  protected pick(): void {
    this.onSelected.emit(this.value());
    this.select?.choose(this.value());
  }
}

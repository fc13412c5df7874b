import {
  afterRenderEffect,
  ChangeDetectionStrategy,
  Component,
  DestroyRef,
  effect,
  ElementRef,
  inject,
  input,
  output,
  signal,
  untracked,
  viewChild,
  viewChildren,
} from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { SlimeyHighlight } from './slimey-highlight';

/** A choice of the slimey selector; its label is a translation key. */
export interface SlimeyItem<T = unknown> {
  readonly label: string;
  readonly value: T;
  readonly disabled?: boolean;
}

// While the control settles into its place, choices are only remembered.
const SETTLE_MS = 200;

/** A row of buttons over which a rounded highlight glides to the chosen one. */
@Component({
  selector: 'qor-slimey-selector',
  imports: [TranslatePipe],
  template: `
    <span #highlight class="highlight"></span>
    @for (item of items(); track $index) {
      <button
        #option
        type="button"
        class="option"
        [class.active]="item.value === active()"
        [attr.aria-pressed]="item.value === active()"
        [disabled]="item.disabled"
        (click)="select(item)"
      >
        {{ item.label | translate }}
      </button>
    }
  `,
  styleUrl: './slimey-selector.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SlimeySelectorComponent<T = unknown> {
  readonly items = input.required<readonly SlimeyItem<T>[]>();
  readonly value = input<T | null>();
  readonly valueChanged = output<T | null>();

  protected readonly active = signal<T | null>(null);
  private readonly settled = signal(false);
  private readonly highlightElement = viewChild.required<ElementRef<HTMLElement>>('highlight');
  private readonly options = viewChildren<ElementRef<HTMLButtonElement>>('option');
  private highlight: SlimeyHighlight | undefined;

  constructor() {
    const settle = setTimeout(() => this.settled.set(true), SETTLE_MS);
    inject(DestroyRef).onDestroy(() => clearTimeout(settle));

    effect(() => {
      const items = this.items();
      const value = this.value() ?? null;
      const match = items.some((item) => item.value === value);
      untracked(() => {
        this.active.set(match ? value : null);
        if (!match) this.valueChanged.emit(null);
      });
    });

    afterRenderEffect(() => {
      const active = this.active();
      if (!this.settled()) return;
      this.highlight ??= new SlimeyHighlight(this.highlightElement().nativeElement, true);
      const index = this.items().findIndex((item) => item.value === active);
      const button = this.options()[index]?.nativeElement;
      if (!button) {
        this.highlight.remove();
        return;
      }
      this.highlight.place({
        left: button.offsetLeft,
        top: button.offsetTop,
        width: button.offsetWidth,
        height: button.offsetHeight,
      });
    });
  }

  protected select(item: SlimeyItem<T>): void {
    this.active.set(item.value);
    this.valueChanged.emit(item.value);
  }
}

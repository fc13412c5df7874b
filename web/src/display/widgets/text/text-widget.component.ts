import {
  afterRenderEffect,
  ChangeDetectionStrategy,
  Component,
  computed,
  DestroyRef,
  ElementRef,
  inject,
  input,
  viewChild,
} from '@angular/core';

import type { DisplayWidget } from '../../../config/display/qor-display-config';
import { selectableColor } from '../theme-colors';
import { type TextFitMode, textFitFontSize } from './text-fit';

// The box settles before the text is measured again.
const RESIZE_SETTLE_MS = 150;

/** A fixed text of the screen, sized to its box as its fit mode says. */
@Component({
  selector: 'display-app-text-widget',
  template: `
    <div #box class="box" [class]="'box align-' + verticalAlign()">
      <div
        #text
        class="text"
        [class.condensed]="fontFamily() === 'condensed'"
        [style.font-weight]="bold()"
        [style.text-align]="align()"
        [style.color]="color()"
      >
        {{ content() }}
      </div>
    </div>
  `,
  styles: `
    :host {
      display: block;
      height: 100%;
    }

    .box {
      display: flex;
      flex-direction: column;
      height: 100%;
      overflow: hidden;
    }

    .align-top {
      justify-content: flex-start;
    }

    .align-middle {
      justify-content: center;
    }

    .align-bottom {
      justify-content: flex-end;
    }

    .text {
      white-space: pre-wrap;
    }

    .condensed {
      font-family: var(--font-headline);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class TextWidgetComponent {
  readonly config = input.required<DisplayWidget>();

  private readonly options = computed(() => this.config().options ?? {});
  protected readonly content = computed(() => String(this.options()['content'] ?? 'Text Widget!'));
  protected readonly fontFamily = computed(() => this.options()['fontFamily'] ?? 'roboto');
  protected readonly bold = computed(() => this.options()['bold'] ?? 400);
  protected readonly align = computed(() => this.options()['align'] ?? 'left');
  protected readonly verticalAlign = computed(() => this.options()['verticalAlign'] ?? 'middle');
  protected readonly color = computed(() => selectableColor(this.options()['color']));
  private readonly fitMode = computed(() => (this.options()['fitMode'] ?? 'shrink') as TextFitMode);
  private readonly fontSize = computed(() => {
    const size = Number(this.options()['fontSize'] ?? 24);
    return Number.isFinite(size) && size > 0 ? size : 24;
  });

  private readonly box = viewChild.required<ElementRef<HTMLElement>>('box');
  private readonly text = viewChild.required<ElementRef<HTMLElement>>('text');
  private settleTimer: ReturnType<typeof setTimeout> | undefined;

  constructor() {
    afterRenderEffect(() => {
      this.content();
      this.fontFamily();
      this.bold();
      this.measure(this.fitMode(), this.fontSize());
    });
    const observer =
      typeof ResizeObserver === 'undefined' ? undefined : new ResizeObserver(() => this.measureWhenSettled());
    afterRenderEffect(() => observer?.observe(this.box().nativeElement));
    void document.fonts?.ready.then(() => this.measureWhenSettled());
    inject(DestroyRef).onDestroy(() => {
      observer?.disconnect();
      clearTimeout(this.settleTimer);
    });
  }

  private measureWhenSettled(): void {
    clearTimeout(this.settleTimer);
    this.settleTimer = setTimeout(() => this.measure(this.fitMode(), this.fontSize()), RESIZE_SETTLE_MS);
  }

  private measure(mode: TextFitMode, fontSize: number): void {
    const box = this.box().nativeElement;
    const text = this.text().nativeElement;
    text.style.fontSize = `${fontSize}px`;
    if (mode === 'fixed' || box.clientWidth === 0 || box.clientHeight === 0) return;
    const fits = (size: number) => {
      text.style.fontSize = `${size}px`;
      return box.scrollWidth <= box.clientWidth + 1 && box.scrollHeight <= box.clientHeight + 1;
    };
    text.style.fontSize = `${textFitFontSize(mode, fontSize, box.clientHeight, fits)}px`;
  }
}

import {
  afterEveryRender,
  afterNextRender,
  ChangeDetectionStrategy,
  Component,
  ElementRef,
  inject,
  input,
  output,
  signal,
} from '@angular/core';

/** The scale at which content of `width` x `height` fits the available space, never above 1. */
export function previewScale(availableWidth: number, availableHeight: number, width: number, height: number): number {
  return Math.min(availableWidth / width, availableHeight / height, 1);
}

/** Lays its content out at exactly `width` x `height` pixels and scales it down from the top left into its space. */
@Component({
  selector: 'display-app-responsive-preview',
  template: `
    <div class="frame" [style.width.px]="width() * scale()" [style.height.px]="height() * scale()">
      <div class="content" [style.width.px]="width()" [style.height.px]="height()" [style.transform]="'scale(' + scale() + ')'">
        <ng-content />
      </div>
    </div>
  `,
  styles: `
    :host {
      display: block;
      width: 100%;
      aspect-ratio: 16 / 9;
      max-height: 100%;
      overflow: hidden;
    }
    .frame {
      overflow: hidden;
    }
    .content {
      transform-origin: top left;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '(window:resize)': 'measure()' },
})
export class ResponsivePreviewComponent {
  readonly width = input(1920);
  readonly height = input(1080);
  readonly scaleChanged = output<number>();

  private readonly host = inject<ElementRef<HTMLElement>>(ElementRef).nativeElement;
  protected readonly scale = signal(1);

  constructor() {
    afterNextRender(() => this.measure());
    afterEveryRender(() => this.measure());
  }

  protected measure(): void {
    const { clientWidth, clientHeight } = this.host;
    if (clientWidth === 0 || clientHeight === 0) return;
    const scale = previewScale(clientWidth, clientHeight, this.width(), this.height());
    if (scale === this.scale()) return;
    this.scale.set(scale);
    this.scaleChanged.emit(scale);
  }
}

import {
  afterNextRender,
  ChangeDetectionStrategy,
  Component,
  computed,
  DestroyRef,
  effect,
  ElementRef,
  inject,
  input,
  signal,
  viewChild,
} from '@angular/core';

import type { DisplayWidget } from '../../../config/display/qor-display-config';
import { resolveWidgetOptions } from '../resolve-widget-options';
import type { WidgetControlValues } from '../widget-definition';
import { WidgetRegistry } from '../widget-registry';
import { SnowField } from './snow-field';

// The snow waits a second after the widget appears and after the full-screen mode changes.
const START_DELAY_MS = 1000;
// Five flakes a second, one at a time.
const FLAKE_MS = 200;

/** Snow falling over the widget's cells while it is enabled. */
@Component({
  selector: 'display-app-snow-widget',
  template: `<canvas #canvas></canvas>`,
  styles: `
    :host {
      position: relative;
      display: block;
      height: 100%;
      pointer-events: none;
    }

    canvas {
      position: absolute;
      inset: 0;
      width: 100%;
      height: 100%;
      opacity: 0.5;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SnowWidgetComponent {
  readonly config = input.required<DisplayWidget>();
  readonly displayWidgetControlValues = input<WidgetControlValues>();

  private readonly definition = inject(WidgetRegistry).getById('snow')!;
  private readonly enabled = computed(
    () => !!resolveWidgetOptions(this.definition, this.config(), this.displayWidgetControlValues()).options['enabled'],
  );
  private readonly host = inject<ElementRef<HTMLElement>>(ElementRef).nativeElement;
  private readonly canvas = viewChild<ElementRef<HTMLCanvasElement>>('canvas');
  private readonly field = new SnowField();
  /** False during the second before the snow may start. */
  private readonly ready = signal(false);
  private readyTimer: ReturnType<typeof setTimeout> | undefined;
  private flakeTimer: ReturnType<typeof setInterval> | undefined;
  private frame: number | undefined;

  /** How many flakes are falling now. */
  get flakeCount(): number {
    return this.field.flakes.length;
  }

  constructor() {
    afterNextRender(() => this.startSoon());
    effect(() => (this.ready() && this.enabled() ? this.start() : this.stop()));
    const onFullscreen = () => {
      this.ready.set(false);
      this.stop();
      this.startSoon();
    };
    document.addEventListener('fullscreenchange', onFullscreen);
    inject(DestroyRef).onDestroy(() => {
      document.removeEventListener('fullscreenchange', onFullscreen);
      clearTimeout(this.readyTimer);
      this.stop();
    });
  }

  private startSoon(): void {
    clearTimeout(this.readyTimer);
    this.readyTimer = setTimeout(() => this.ready.set(true), START_DELAY_MS);
  }

  private start(): void {
    if (this.flakeTimer !== undefined) return;
    this.flakeTimer = setInterval(() => {
      const { width, height } = this.fitCanvas();
      this.field.add(width, height);
    }, FLAKE_MS);
    this.frame = requestAnimationFrame(() => this.tick());
  }

  private stop(): void {
    clearInterval(this.flakeTimer);
    this.flakeTimer = undefined;
    if (this.frame !== undefined) cancelAnimationFrame(this.frame);
    this.frame = undefined;
    this.field.clear();
    const canvas = this.canvas()?.nativeElement;
    canvas?.getContext('2d')?.clearRect(0, 0, canvas.width, canvas.height);
  }

  private tick(): void {
    const { width, height } = this.fitCanvas();
    this.field.step(height);
    const context = this.canvas()?.nativeElement.getContext('2d');
    if (context) {
      context.clearRect(0, 0, width, height);
      context.fillStyle = '#ffffff';
      for (const flake of this.field.flakes) {
        context.beginPath();
        context.arc(flake.x, flake.y, flake.radius, 0, 2 * Math.PI);
        context.fill();
      }
    }
    this.frame = requestAnimationFrame(() => this.tick());
  }

  // The canvas draws in the pixels the widget's cells cover.
  private fitCanvas(): { width: number; height: number } {
    const canvas = this.canvas()?.nativeElement;
    const width = this.host.clientWidth;
    const height = this.host.clientHeight;
    if (canvas && canvas.width !== width) canvas.width = width;
    if (canvas && canvas.height !== height) canvas.height = height;
    return { width, height };
  }
}

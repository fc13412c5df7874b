import {
  afterNextRender,
  ChangeDetectionStrategy,
  Component,
  DestroyRef,
  effect,
  ElementRef,
  inject,
  input,
} from '@angular/core';
import { OverlayScrollbars, PartialOptions } from 'overlayscrollbars';

const DEFAULT_OPTIONS: PartialOptions = {
  scrollbars: { autoHide: 'move', autoHideDelay: 600, theme: 'os-theme-dark' },
};

/** A block whose content scrolls with a thin custom scroll bar. */
@Component({
  selector: 'qor-scrollbar',
  template: '<ng-content />',
  styles: ':host { display: block; min-height: 0; height: 100%; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { 'data-overlayscrollbars-initialize': '' },
})
export class ScrollbarComponent {
  readonly options = input<PartialOptions>({});

  private instance: OverlayScrollbars | undefined;

  constructor() {
    const host = inject<ElementRef<HTMLElement>>(ElementRef).nativeElement;
    // Only once the projected content is in place, so the facility wraps it.
    afterNextRender(() => {
      this.instance = OverlayScrollbars(host, { ...DEFAULT_OPTIONS, ...this.options() });
    });
    effect(() => {
      const options = this.options();
      this.instance?.options({ ...DEFAULT_OPTIONS, ...options });
    });
    inject(DestroyRef).onDestroy(() => this.instance?.destroy());
  }
}

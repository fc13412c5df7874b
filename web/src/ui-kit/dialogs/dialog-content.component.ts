import {
  afterNextRender,
  ChangeDetectionStrategy,
  Component,
  DestroyRef,
  ElementRef,
  inject,
  signal,
  viewChild,
} from '@angular/core';

/**
 * The scrolling body of a dialog. While its content is taller than its box it carries the class "scrollable",
 * which draws a line under it; looked at after the first rendering and on every size change of box or content.
 */
@Component({
  selector: 'qor-dialog-content',
  template: '<div #content class="content"><ng-content /></div>',
  styles: `
    :host {
      display: block;
      flex: 1 1 auto;
      min-height: 0;
      overflow: auto;
      padding: 0 16px;
    }

    :host(.scrollable) {
      border-bottom: 1px solid var(--foreground-fg-lines);
    }

    :host-context(.info) {
      padding: 0;
      margin-bottom: 46px;
    }

    .content {
      display: flow-root;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class.scrollable]': 'scrollable()' },
})
export class DialogContentComponent {
  protected readonly scrollable = signal(false);

  private readonly host = inject<ElementRef<HTMLElement>>(ElementRef).nativeElement;
  private readonly content = viewChild.required<ElementRef<HTMLElement>>('content');

  constructor() {
    const destroyRef = inject(DestroyRef);
    afterNextRender(() => {
      const window = this.host.ownerDocument.defaultView;
      this.measure();
      if (!window || typeof window.ResizeObserver === 'undefined') return;
      let frame: number | undefined;
      const observer = new window.ResizeObserver(() => {
        if (frame !== undefined) window.cancelAnimationFrame(frame);
        frame = window.requestAnimationFrame(() => {
          frame = undefined;
          this.measure();
        });
      });
      observer.observe(this.host);
      observer.observe(this.content().nativeElement);
      destroyRef.onDestroy(() => {
        observer.disconnect();
        if (frame !== undefined) window.cancelAnimationFrame(frame);
      });
    });
  }

  private measure(): void {
    this.scrollable.set(this.host.scrollHeight > this.host.clientHeight);
  }
}

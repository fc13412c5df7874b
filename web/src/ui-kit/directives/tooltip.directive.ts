import { ConnectedPosition, Overlay, OverlayRef } from '@angular/cdk/overlay';
import { ComponentPortal } from '@angular/cdk/portal';
import { ChangeDetectionStrategy, Component, DestroyRef, Directive, ElementRef, inject, input, signal } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

export type TooltipSide = 'right' | 'above';

const POSITIONS: Record<TooltipSide, ConnectedPosition[]> = {
  right: [
    { originX: 'end', originY: 'center', overlayX: 'start', overlayY: 'center', offsetX: 8 },
    { originX: 'start', originY: 'center', overlayX: 'end', overlayY: 'center', offsetX: -8 },
  ],
  above: [
    { originX: 'center', originY: 'top', overlayX: 'center', overlayY: 'bottom', offsetY: -8 },
    { originX: 'center', originY: 'bottom', overlayX: 'center', overlayY: 'top', offsetY: 8 },
  ],
};

/** The panel of `qorTooltip`. */
@Component({
  selector: 'qor-tooltip-panel',
  imports: [TranslatePipe],
  template: '{{ text() | translate }}',
  host: { class: 'qor qor-tooltip', role: 'tooltip' },
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class TooltipPanelComponent {
  readonly text = signal('');
}

/** A short translated hint beside the element while the pointer or the focus is on it. */
@Directive({
  selector: '[qorTooltip]',
  host: {
    '(mouseenter)': 'show()',
    '(focusin)': 'show()',
    '(mouseleave)': 'hide()',
    '(focusout)': 'hide()',
  },
})
export class TooltipDirective {
  readonly qorTooltip = input('');
  readonly qorTooltipSide = input<TooltipSide>('right');

  private readonly overlay = inject(Overlay);
  private readonly element = inject<ElementRef<HTMLElement>>(ElementRef);
  private overlayRef?: OverlayRef;

  constructor() {
    inject(DestroyRef).onDestroy(() => this.hide());
  }

  protected show(): void {
    if (this.overlayRef || this.qorTooltip() === '') return;
    this.overlayRef = this.overlay.create({
      positionStrategy: this.overlay
        .position()
        .flexibleConnectedTo(this.element)
        .withPositions(POSITIONS[this.qorTooltipSide()]),
      scrollStrategy: this.overlay.scrollStrategies.close(),
    });
    this.overlayRef.attach(new ComponentPortal(TooltipPanelComponent)).instance.text.set(this.qorTooltip());
  }

  protected hide(): void {
    this.overlayRef?.dispose();
    this.overlayRef = undefined;
  }
}

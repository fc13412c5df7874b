import { GlobalPositionStrategy, Overlay, OverlayRef } from '@angular/cdk/overlay';
import { ComponentPortal } from '@angular/cdk/portal';
import { DOCUMENT } from '@angular/common';
import { ComponentRef, inject, Injectable, Injector, Type } from '@angular/core';

import { QOR_CONTEXT_MENU_DATA } from './context-menu-data';

export interface ContextMenuOptions<T> {
  /** The menu's top-left corner, in window coordinates. */
  readonly position: { readonly x: number; readonly y: number };
  readonly component?: Type<T>;
  readonly data?: unknown;
  readonly panelClass?: string | string[];
  /** Whether a press outside the menu closes it; true unless said otherwise. */
  readonly closeOnBackdropClick?: boolean;
}

// The menu stays this far inside the window.
const WINDOW_MARGIN = 8;

// Presses inside these belong to the menu.
const MENU_SELECTOR = '.qor-menu, .qor-menu-no-style';

/** Opens one component at a time as a menu at a point of the window. */
@Injectable({ providedIn: 'root' })
export class ContextMenuService {
  private readonly overlay = inject(Overlay);
  private readonly injector = inject(Injector);
  private readonly document = inject(DOCUMENT);
  private overlayRef: OverlayRef | undefined;
  private stopWatchingOutside: (() => void) | undefined;

  open<T>(options: ContextMenuOptions<T>): ComponentRef<T> | undefined {
    this.close();
    if (!options.component) return undefined;
    const { x, y } = options.position;
    const position = this.overlay.position().global().left(`${x}px`).top(`${y}px`);
    const overlayRef = this.overlay.create({
      positionStrategy: position,
      scrollStrategy: this.overlay.scrollStrategies.close(),
      hasBackdrop: true,
      backdropClass: 'cdk-overlay-transparent-backdrop',
      panelClass: ['qor', ...[options.panelClass ?? []].flat()],
    });
    this.overlayRef = overlayRef;
    // Also when the page scrolls, which detaches the menu.
    overlayRef.detachments().subscribe(() => {
      if (this.overlayRef === overlayRef) this.close();
    });
    overlayRef.keydownEvents().subscribe((event) => {
      if (event.key === 'Escape') this.close();
    });
    if (options.closeOnBackdropClick ?? true) this.watchOutside();

    const injector = Injector.create({
      providers: [{ provide: QOR_CONTEXT_MENU_DATA, useValue: options.data }],
      parent: this.injector,
    });
    const menu = overlayRef.attach(new ComponentPortal(options.component, null, injector));
    menu.changeDetectorRef.detectChanges();
    this.keepInside(overlayRef, position, x, y);
    return menu;
  }

  /** Opens at the pointer of a (context menu) event, which goes no further. */
  openFromEvent<T>(event: MouseEvent, options: Omit<ContextMenuOptions<T>, 'position'>): ComponentRef<T> | undefined {
    event.preventDefault();
    event.stopPropagation();
    return this.open({ ...options, position: { x: event.clientX, y: event.clientY } });
  }

  close(): void {
    const overlayRef = this.overlayRef;
    this.overlayRef = undefined;
    this.stopWatchingOutside?.();
    this.stopWatchingOutside = undefined;
    overlayRef?.dispose();
  }

  isOpen(): boolean {
    return this.overlayRef?.hasAttached() ?? false;
  }

  /** Moves the menu, once drawn, so that it ends at least the margin inside the window. */
  private keepInside(overlayRef: OverlayRef, position: GlobalPositionStrategy, x: number, y: number): void {
    const { width, height } = overlayRef.overlayElement.getBoundingClientRect();
    const view = this.document.documentElement;
    const inside = (start: number, size: number, room: number) =>
      Math.max(WINDOW_MARGIN, Math.min(start, room - WINDOW_MARGIN - size));
    position.left(`${inside(x, width, view.clientWidth)}px`).top(`${inside(y, height, view.clientHeight)}px`);
    overlayRef.updatePosition();
  }

  private watchOutside(): void {
    const closeFromOutside = (event: Event) => {
      const target = event.target;
      if (!(target instanceof Element) || !target.closest(MENU_SELECTOR)) this.close();
    };
    this.document.addEventListener('mousedown', closeFromOutside, true);
    this.document.addEventListener('contextmenu', closeFromOutside, true);
    this.stopWatchingOutside = () => {
      this.document.removeEventListener('mousedown', closeFromOutside, true);
      this.document.removeEventListener('contextmenu', closeFromOutside, true);
    };
  }
}

import { LiveAnnouncer } from '@angular/cdk/a11y';
import { createGlobalPositionStrategy, createOverlayRef, OverlayRef } from '@angular/cdk/overlay';
import { ComponentPortal } from '@angular/cdk/portal';
import { inject, Injectable, Injector } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';

import {
  CLOSE_LABEL,
  ERROR_TOAST_WITH_ACTION_MS,
  ERROR_TOAST_WITHOUT_ACTION_MS,
  ErrorToastOptions,
  TOAST_DURATION_MS,
  ToastKind,
} from './toast-options';
import { ToastComponent } from './toast.component';

interface ToastButton {
  /** Translation key. */
  label: string;
  onPress: () => void;
}

interface ShownToast {
  overlay: OverlayRef;
  timer: ReturnType<typeof setTimeout>;
}

/** Short messages at the bottom of the window, read out to assistive technology; a new one replaces the last. */
@Injectable({ providedIn: 'root' })
export class ToastService {
  private readonly injector = inject(Injector);
  private readonly translate = inject(TranslateService);
  private readonly announcer = inject(LiveAnnouncer);
  private shown?: ShownToast;

  /** The translated key for `duration` milliseconds, without a button. */
  toast(key: string, params: Record<string, unknown> = {}, duration = TOAST_DURATION_MS): void {
    this.show('ok', this.translated(key, params), undefined, duration);
  }

  /**
   * The translated key (a text that is no key shows as it is), followed by ": " and the detail, which also goes to
   * the console. The button is the action's, else "Close"; either closes the toast.
   */
  errToast(keyOrText: string, detail?: string, options: ErrorToastOptions = {}): void {
    const { action } = options;
    let text = this.translated(keyOrText);
    if (detail !== undefined) {
      text += `: ${detail}`;
      console.error(detail);
    }
    const button = { label: action?.label ?? CLOSE_LABEL, onPress: () => action?.onAction() };
    const duration = options.duration ?? (action ? ERROR_TOAST_WITH_ACTION_MS : ERROR_TOAST_WITHOUT_ACTION_MS);
    this.show('error', text, button, duration);
  }

  private translated(key: string, params: Record<string, unknown> = {}): string {
    return key === '' ? '' : this.translate.instant(key, params);
  }

  private show(kind: ToastKind, text: string, button: ToastButton | undefined, duration: number): void {
    this.close();
    const overlay = createOverlayRef(this.injector, {
      positionStrategy: createGlobalPositionStrategy(this.injector).centerHorizontally().bottom('24px'),
      panelClass: ['qor', 'qor-snackbar', kind],
    });
    const toast = overlay.attach(new ComponentPortal(ToastComponent));
    toast.setInput('text', text);
    if (button) {
      toast.setInput('actionLabel', button.label);
      toast.instance.action.subscribe(() => {
        this.close(overlay);
        button.onPress();
      });
    }
    // Drawn at once, not with the next change detection: the page may be busy with whatever failed.
    toast.changeDetectorRef.detectChanges();
    this.shown = { overlay, timer: setTimeout(() => this.close(overlay), duration) };
    void this.announcer.announce(text, kind === 'error' ? 'assertive' : 'polite');
  }

  /** Closes the shown toast, or only the given one if it is still shown. */
  private close(overlay?: OverlayRef): void {
    if (!this.shown || (overlay && this.shown.overlay !== overlay)) return;
    clearTimeout(this.shown.timer);
    this.shown.overlay.dispose();
    this.shown = undefined;
  }
}

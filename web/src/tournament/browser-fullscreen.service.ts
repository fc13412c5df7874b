import { DOCUMENT, inject, Injectable, signal } from '@angular/core';

import { LoggerFactory } from '../engine/logging/logger-factory';

// Older WebKit, the system web view of the desktop shell among them, has only the prefixed calls.
interface WebKitDocument extends Document {
  webkitFullscreenElement?: Element | null;
  webkitExitFullscreen?: () => Promise<void> | void;
}

interface WebKitElement extends HTMLElement {
  webkitRequestFullscreen?: () => Promise<void> | void;
}

/** The document's full-screen state and its toggle, one for the application. */
@Injectable({ providedIn: 'root' })
export class BrowserFullscreenService {
  private readonly document = inject(DOCUMENT) as WebKitDocument;
  private readonly log = LoggerFactory.get('BrowserFullscreenService');
  private readonly state = signal(this.inFullscreen());

  readonly isFullscreen = this.state.asReadonly();

  constructor() {
    const follow = () => this.state.set(this.inFullscreen());
    this.document.addEventListener('fullscreenchange', follow);
    this.document.addEventListener('webkitfullscreenchange', follow);
  }

  toggle(): Promise<void> {
    return this.inFullscreen() ? this.exitIfActive() : this.enter();
  }

  async enter(): Promise<void> {
    const root = this.document.documentElement as WebKitElement;
    try {
      if (root.requestFullscreen) await root.requestFullscreen();
      else await root.webkitRequestFullscreen?.();
    } catch (error: unknown) {
      this.log.error('Error entering fullscreen', error);
    }
  }

  async exitIfActive(): Promise<void> {
    if (!this.inFullscreen()) return;
    try {
      if (this.document.exitFullscreen) await this.document.exitFullscreen();
      else await this.document.webkitExitFullscreen?.();
    } catch (error: unknown) {
      this.log.error('Error exiting fullscreen', error);
    }
  }

  private inFullscreen(): boolean {
    return Boolean(this.document.fullscreenElement ?? this.document.webkitFullscreenElement);
  }
}

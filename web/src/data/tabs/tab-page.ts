import { InjectionToken } from '@angular/core';

/** The broadcast channel as the election uses it. */
export interface TabChannel {
  postMessage(message: unknown): void;
  onmessage: ((event: MessageEvent) => void) | null;
  close(): void;
}

/** What the election needs of the page it runs in; tests hand in several pages sharing one channel hub. */
export interface TabPage {
  readonly sessionStorage: Storage;
  readonly localStorage: Storage;
  openChannel(name: string): TabChannel;
  isVisible(): boolean;
  /** Adds the listener; the answer removes it again. */
  onVisibilityChange(listener: () => void): () => void;
  onPageHide(listener: () => void): () => void;
}

export const TAB_PAGE = new InjectionToken<TabPage>('TAB_PAGE', {
  providedIn: 'root',
  factory: () => ({
    sessionStorage,
    localStorage,
    openChannel: (name) => new BroadcastChannel(name),
    isVisible: () => document.visibilityState === 'visible',
    onVisibilityChange: (listener) => {
      document.addEventListener('visibilitychange', listener);
      return () => document.removeEventListener('visibilitychange', listener);
    },
    onPageHide: (listener) => {
      addEventListener('pagehide', listener);
      return () => removeEventListener('pagehide', listener);
    },
  }),
});

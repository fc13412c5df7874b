import { Injectable, OnDestroy } from '@angular/core';
import { filter, map, type Observable, Subject } from 'rxjs';

import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { DisplayChannelMessage, DisplayMessageName, DisplayMessages } from './display-messages';

export const DISPLAY_CHANNEL_NAME = 'pro-display-channel';

// Without a broadcast channel a message goes through local storage: every other window of the origin sees the
// key change. The key is removed at once, so the next message changes it again.
const STORAGE_FALLBACK_KEY = `${DISPLAY_CHANNEL_NAME}-message`;

/** The windows' shared line: every message reaches every other window of the application. */
@Injectable({ providedIn: 'root' })
export class DisplayChannel implements OnDestroy {
  private readonly log = LoggerFactory.get('DisplayChannel');
  private readonly received = new Subject<DisplayChannelMessage>();
  private readonly channel = typeof BroadcastChannel === 'undefined' ? undefined : new BroadcastChannel(DISPLAY_CHANNEL_NAME);
  private readonly onStorage = (event: StorageEvent) => {
    if (event.key !== STORAGE_FALLBACK_KEY || !event.newValue) return;
    this.take(parsed(event.newValue));
  };

  constructor() {
    if (this.channel) this.channel.onmessage = (event: MessageEvent) => this.take(event.data);
    else window.addEventListener('storage', this.onStorage);
  }

  /** The payload of every message of that name. */
  listenToMessage<N extends DisplayMessageName>(name: N): Observable<DisplayMessages[N]> {
    return this.received.pipe(
      filter((message): message is DisplayChannelMessage<N> => message.name === name),
      map((message) => message.data),
    );
  }

  emitMessage<N extends DisplayMessageName>(name: N, data: DisplayMessages[N]): void {
    const message: DisplayChannelMessage<N> = { name, data };
    try {
      if (this.channel) {
        this.channel.postMessage(message);
      } else {
        localStorage.setItem(STORAGE_FALLBACK_KEY, JSON.stringify(message));
        localStorage.removeItem(STORAGE_FALLBACK_KEY);
      }
    } catch (error: unknown) {
      this.log.error(`Unable to post ${name}`, error);
    }
  }

  ngOnDestroy(): void {
    this.channel?.close();
    window.removeEventListener('storage', this.onStorage);
    this.received.complete();
  }

  private take(message: unknown): void {
    if (isMessage(message)) this.received.next(message);
  }
}

function parsed(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

function isMessage(value: unknown): value is DisplayChannelMessage {
  return typeof value === 'object' && value !== null && typeof (value as { name?: unknown }).name === 'string';
}

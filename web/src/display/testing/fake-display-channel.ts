import { filter, map, type Observable, Subject } from 'rxjs';

import type { DisplayChannelMessage, DisplayMessageName, DisplayMessages } from '../protocol/display-messages';

/** The channel as one window sees it: what it posted, and messages arriving from other windows. */
export class FakeDisplayChannel {
  readonly sent: DisplayChannelMessage[] = [];
  private readonly arriving = new Subject<DisplayChannelMessage>();

  listenToMessage<N extends DisplayMessageName>(name: N): Observable<DisplayMessages[N]> {
    return this.arriving.pipe(
      filter((message): message is DisplayChannelMessage<N> => message.name === name),
      map((message) => message.data),
    );
  }

  emitMessage<N extends DisplayMessageName>(name: N, data: DisplayMessages[N]): void {
    this.sent.push({ name, data });
  }

  receive<N extends DisplayMessageName>(name: N, data: DisplayMessages[N]): void {
    this.arriving.next({ name, data });
  }

  /** The names and payloads posted since the last call. */
  take(): DisplayChannelMessage[] {
    return this.sent.splice(0);
  }
}

import type { ManagerOptions, Socket, SocketOptions } from 'socket.io-client';

import type { ConnectSocket } from '../sync/socket-connect';

type Listener = (...args: unknown[]) => void;
type AuthCallback = (send: (payload: object) => void) => void;

/** One emit of the client and what the test answers it with. */
export interface FakeEmit {
  event: string;
  payload: unknown;
  answer(ack: unknown): void;
}

interface PendingEmit {
  /** false while it waits in the client's buffer for a connection. */
  sent: boolean;
  fail(error: Error): void;
}

/**
 * A socket.io client socket whose server is the test: it accepts, refuses or
 * drops connections, pushes events and answers acknowledgements. Like the
 * real client it asks for the handshake payload at every attempt and fails
 * acknowledgements after their time-out or when the connection ends.
 */
export class FakeSocket {
  readonly listeners = new Map<string, Set<Listener>>();
  readonly managerListeners = new Map<string, Set<Listener>>();
  /** The handshake payload of every connection attempt, in order. */
  readonly handshakes: object[] = [];
  readonly emits: FakeEmit[] = [];
  private readonly pending = new Set<PendingEmit>();
  connected = false;
  active = false;
  readonly io = { on: (event: string, listener: Listener) => add(this.managerListeners, event, listener) };

  constructor(
    readonly url: string,
    private readonly options: Partial<ManagerOptions & SocketOptions>,
  ) {}

  on(event: string, listener: Listener): this {
    add(this.listeners, event, listener);
    return this;
  }

  off(event: string, listener: Listener): this {
    this.listeners.get(event)?.delete(listener);
    return this;
  }

  connect(): this {
    if (this.connected) return this;
    this.active = true;
    (this.options.auth as AuthCallback)((payload) => this.handshakes.push(payload));
    return this;
  }

  disconnect(): this {
    this.active = false;
    if (this.connected) this.close('io client disconnect');
    return this;
  }

  timeout(timeoutMs: number) {
    return {
      emitWithAck: (event: string, payload: unknown) =>
        new Promise<unknown>((resolve, reject) => {
          const pending: PendingEmit = {
            sent: this.connected,
            fail: (error) => {
              clearTimeout(timer);
              this.pending.delete(pending);
              reject(error);
            },
          };
          const timer = setTimeout(() => pending.fail(new Error('operation has timed out')), timeoutMs);
          this.pending.add(pending);
          this.emits.push({
            event,
            payload,
            answer: (ack) => {
              clearTimeout(timer);
              this.pending.delete(pending);
              resolve(ack);
            },
          });
        }),
    };
  }

  /** The server takes the pending attempt. */
  accept(): void {
    this.connected = true;
    for (const pending of this.pending) pending.sent = true;
    this.fire('connect');
  }

  /** The server refuses the attempt; the client does not try again by itself. */
  refuse(message = 'refused'): void {
    this.active = false;
    this.fire('connect_error', new Error(message));
  }

  /** The server cannot be reached; the client keeps trying by itself. */
  unreachable(message = 'xhr poll error'): void {
    this.fire('connect_error', new Error(message));
  }

  /** The server ends the connection; the client does not try again by itself. */
  serverDisconnect(): void {
    this.active = false;
    this.close('io server disconnect');
  }

  /** The connection is lost; the client reconnects by itself. */
  drop(): void {
    this.close('transport close');
  }

  /** The client's manager reconnected. */
  reconnected(): void {
    for (const listener of this.managerListeners.get('reconnect') ?? []) listener(1);
  }

  /** An event from the server. */
  push(event: string, payload: unknown): void {
    this.fire(event, payload);
  }

  private close(reason: string): void {
    this.connected = false;
    // Acknowledgements of what was sent will never come; what waits in the buffer goes at the next connection.
    for (const pending of [...this.pending]) if (pending.sent) pending.fail(new Error('socket has been disconnected'));
    this.fire('disconnect', reason);
  }

  private fire(event: string, ...args: unknown[]): void {
    for (const listener of [...(this.listeners.get(event) ?? [])]) listener(...args);
  }
}

function add(map: Map<string, Set<Listener>>, event: string, listener: Listener): void {
  const listeners = map.get(event) ?? new Set<Listener>();
  listeners.add(listener);
  map.set(event, listeners);
}

/** Makes fake sockets and keeps the last one made. */
export class FakeSocketFactory {
  readonly made: FakeSocket[] = [];

  readonly connect: ConnectSocket = (url, options) => {
    const socket = new FakeSocket(url, options);
    this.made.push(socket);
    return socket as unknown as Socket;
  };

  get socket(): FakeSocket {
    const socket = this.made.at(-1);
    if (socket === undefined) throw new Error('No socket was made');
    return socket;
  }
}

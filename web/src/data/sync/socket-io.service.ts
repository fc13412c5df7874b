import type { Socket } from 'socket.io-client';
import { Observable, Subject } from 'rxjs';

import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { ConnectSocket } from './socket-connect';

/** The handshake's payload, asked anew at every connection attempt. */
export type SocketAuthPayload = Record<string, unknown>;

export interface SocketIoOptions {
  baseUrl: string;
  /** The namespace below the base address; a missing leading "/" is added. */
  name: string;
  auth: () => Promise<SocketAuthPayload>;
  connect: ConnectSocket;
}

/** The first wait before connecting again after the server ended the connection; it doubles up to the last. */
export const FIRST_RETRY_MS = 5_000;
export const LAST_RETRY_MS = 60_000;

/**
 * One socket.io connection to a namespace of the cloud service. The client
 * reconnects by itself after a lost connection and delivers what was emitted
 * meanwhile; a connection the server ends or refuses it gives up, so this
 * service tries again after 5 s, doubling to 60 s, each time with a fresh
 * handshake payload.
 */
export class SocketIoService {
  private readonly log = LoggerFactory.get('SocketIoService');
  private readonly socket: Socket;
  private readonly connections = new Subject<boolean>();
  private wanted = false;
  private opening: { resolve: (connected: boolean) => void; reject: (error: Error) => void } | undefined;
  private retryTimer: ReturnType<typeof setTimeout> | undefined;
  private retryDelay = FIRST_RETRY_MS;
  private connectedAt = 0;

  /** true at every connection, false at every disconnection. */
  readonly connection$ = this.connections.asObservable();

  constructor({ baseUrl, name, auth, connect }: SocketIoOptions) {
    const namespace = name.startsWith('/') ? name : `/${name}`;
    this.socket = connect(`${baseUrl}${namespace}`, {
      autoConnect: false,
      auth: (send) => {
        auth().then(send, () => send({}));
      },
    });
    this.socket.on('connect', () => this.onConnect());
    this.socket.on('connect_error', (error: Error) => this.onConnectError(error));
    this.socket.on('disconnect', (reason: string) => this.onDisconnect(reason));
    this.socket.on('access-denied', (payload: unknown) =>
      this.log.error('Could not connect to the server Socket: Access denied:', payload),
    );
    this.socket.io.on('reconnect', () => this.log.info('Socket reconnected'));
  }

  get connected(): boolean {
    return this.socket.connected;
  }

  /**
   * Connects. Resolves true at the connection, false when closed before it;
   * fails at a failed first attempt, after which the socket keeps trying.
   */
  open(): Promise<boolean> {
    this.wanted = true;
    this.retryDelay = FIRST_RETRY_MS;
    if (this.socket.connected) return Promise.resolve(true);
    const opened = new Promise<boolean>((resolve, reject) => (this.opening = { resolve, reject }));
    this.socket.connect();
    return opened;
  }

  close(): void {
    this.wanted = false;
    clearTimeout(this.retryTimer);
    this.retryTimer = undefined;
    this.opening?.resolve(false);
    this.opening = undefined;
    this.socket.disconnect();
  }

  /** The event's payloads while subscribed. */
  on<T>(event: string): Observable<T> {
    return new Observable<T>((subscriber) => {
      const listener = (payload: T) => subscriber.next(payload);
      this.socket.on(event, listener);
      return () => this.socket.off(event, listener);
    });
  }

  /** Emits and waits for the acknowledgement; fails after the time-out, or when the connection ends first. */
  emitWithAck(event: string, payload: unknown, timeoutMs: number): Promise<unknown> {
    return this.socket.timeout(timeoutMs).emitWithAck(event, payload);
  }

  private onConnect(): void {
    this.log.info('Socket connected');
    this.connectedAt = Date.now();
    this.opening?.resolve(true);
    this.opening = undefined;
    this.connections.next(true);
  }

  private onConnectError(error: Error): void {
    this.log.error('Socket error:', error.message);
    this.opening?.reject(error);
    this.opening = undefined;
    // A refusal by the server is not retried by the client itself.
    if (!this.socket.active) this.retryLater();
  }

  private onDisconnect(reason: string): void {
    this.log.info('Socket disconnected', reason);
    this.connections.next(false);
    if (reason !== 'io server disconnect') return;
    // A refusal right after connecting keeps backing off; a connection that held starts again at the first wait.
    if (Date.now() - this.connectedAt >= LAST_RETRY_MS) this.retryDelay = FIRST_RETRY_MS;
    this.retryLater();
  }

  private retryLater(): void {
    if (!this.wanted || this.retryTimer !== undefined) return;
    const delay = this.retryDelay;
    this.retryDelay = Math.min(delay * 2, LAST_RETRY_MS);
    this.retryTimer = setTimeout(() => {
      this.retryTimer = undefined;
      if (this.wanted) this.socket.connect();
    }, delay);
  }
}

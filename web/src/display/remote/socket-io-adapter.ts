import { Subject } from 'rxjs';
import type { Socket } from 'socket.io-client';

import type { DisplayMainConfig, DisplayState } from '../../config/display/qor-display-config';
import type { ConnectSocket } from '../../data/sync/socket-connect';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { TournamentDump } from '../../engine/records/tournament-dump';
import type { DisplayDataSource } from '../protocol/display-data-source';
import type { SentTransaction } from '../protocol/display-messages';
import { readDisplayState, readTournamentId, readTransactions } from './remote-payloads';

export interface SocketIoAdapterSettings {
  /** The socket's address; its path is the namespace. */
  url: string;
  /** The base of the service's HTTP reads. */
  backendUrl: string;
  socketPath?: string;
}

type Fetch = typeof fetch;

/** A display following a tournament that the partner presentation service drives: it only listens. */
export class SocketIoAdapter implements DisplayDataSource {
  private readonly log = LoggerFactory.get('SocketIoAdapter');
  readonly onFullTournamentUpdate = new Subject<TournamentDump>();
  readonly onTransactionUpdate = new Subject<SentTransaction[]>();
  readonly onTournamentClosed = new Subject<string>();
  readonly onStateUpdate = new Subject<DisplayState>();
  readonly onMainConfigUpdate = new Subject<DisplayMainConfig>();
  readonly onRequestState = new Subject<void>();
  private socket: Socket | undefined;
  private tournamentId: string | undefined;

  constructor(
    private readonly settings: SocketIoAdapterSettings,
    private readonly connect: ConnectSocket,
    private readonly fetchJson: Fetch = (input, init) => fetch(input, init),
  ) {}

  init(): void {
    // Nothing to prepare: the socket opens on registration.
  }

  registerDisplay(displayId: string, _state: DisplayState | undefined, tournamentId: string | undefined): void {
    this.tournamentId = tournamentId;
    this.socket?.disconnect();
    const socket = this.connect(this.settings.url, {
      path: this.settings.socketPath ?? '/socket.io',
      query: tournamentId === undefined ? { id: displayId } : { id: displayId, tournamentId },
      transports: ['websocket'],
      reconnection: true,
      reconnectionDelay: 1_000,
      reconnectionDelayMax: 5_000,
      reconnectionAttempts: Infinity,
    });
    this.socket = socket;
    socket.on('connect', () => {
      this.log.info('Display connected to server');
      void this.readMainConfig();
      if (this.tournamentId !== undefined) void this.readTournament(this.tournamentId);
    });
    socket.on('displays:tick', (payload: unknown) => this.log.debug('Got TICK from server: ', payload));
    socket.on('update:state', (payload: unknown) => this.take('update:state', () => this.onStateUpdate.next(readDisplayState(payload))));
    socket.on('update:tournament', (payload: unknown) =>
      this.take('update:tournament', () => {
        // Remembered, so a reconnection reads the tournament now shown and not the route's again.
        this.tournamentId = readTournamentId(payload);
        void this.readTournament(this.tournamentId);
      }),
    );
    socket.on('update:transaction', (payload: unknown) =>
      this.take('update:transaction', () => this.onTransactionUpdate.next(readTransactions(payload))),
    );
  }

  registerEditor(): void {
    throw new Error('Editors are not supported by this adapter');
  }

  sendCurrentState(): void {
    // The service keeps the state; a display sends nothing.
  }

  updateDisplayConfig(): void {
    // No editor works through this transport.
  }

  unregisterDisplay(): void {
    this.socket?.disconnect();
    this.socket = undefined;
  }

  requestTournamentFullTournament(_displayId: string, tournamentId: string): void {
    void this.readTournament(tournamentId);
  }

  requestTransactionsSince(): void {
    throw new Error('Method not implemented.');
  }

  private async readTournament(tournamentId: string): Promise<void> {
    try {
      const reply = await this.get(`/tournaments/${encodeURIComponent(tournamentId)}/export`, 'Error requesting tournament update');
      if (reply === null || typeof reply !== 'object' || Array.isArray(reply)) throw new Error('The tournament export is no object');
      const { displayState, ...dump } = reply as TournamentDump & { displayState?: unknown };
      this.onFullTournamentUpdate.next(dump as TournamentDump);
      if (displayState !== undefined) this.onStateUpdate.next(readDisplayState(displayState));
    } catch (error: unknown) {
      this.log.error(messageOf(error));
    }
  }

  private async readMainConfig(): Promise<void> {
    try {
      const tournamentId = encodeURIComponent(this.tournamentId ?? '');
      const reply = await this.get(`/tournaments/${tournamentId}/displays/config`, 'Error requesting main config');
      this.onMainConfigUpdate.next(reply as DisplayMainConfig);
    } catch (error: unknown) {
      this.log.error(messageOf(error));
    }
  }

  private async get(path: string, failure: string): Promise<unknown> {
    const response = await this.fetchJson(`${this.settings.backendUrl}${path}`, { credentials: 'omit' });
    if (!response.ok) throw new Error(`${failure}: ${response.status}`);
    return response.json();
  }

  private take(event: string, handle: () => void): void {
    try {
      handle();
    } catch (error: unknown) {
      this.log.error(`Refused ${event} from the server: ${messageOf(error)}`);
    }
  }
}

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

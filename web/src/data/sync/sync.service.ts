import { DestroyRef, inject, Injectable } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { type Observable, Subscription } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import { loadEngine } from '../../engine/engine-module-loader';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { validateTransactionChain } from '../../engine/transaction-chain';
import { CognitoService } from '../../identity/cognito.service';
import { AppStateService } from '../clock/app-state.service';
import { OnlineStateService } from '../clock/online-state.service';
import { TimeSyncService } from '../clock/time-sync.service';
import { CloudEndpoints, SYNC_SOCKET_NAME } from '../cloud/cloud-endpoints';
import {
  ACCESS_DENIED_REASON,
  isSyncExceptionAnswer,
  syncExceptionReason,
  WRONG_USER_REASON,
} from '../cloud/sync-exception-answer';
import { checkTransactionUpdateMessage } from '../cloud/sync-wire-checks';
import type { TransactionUpdateMessage } from '../cloud/sync-wire-records';
import { TabMasterElectionService } from '../tabs/tab-master-election.service';
import type { StoredTransaction } from '../tournament-store/stored-transaction';
import { TournamentDbService } from '../tournament-store/tournament-db.service';
import { FullSyncService } from './full-sync.service';
import { rowsOfTournament } from './received-rows';
import { SOCKET_IO_CONNECT } from './socket-connect';
import { type SocketAuthPayload, SocketIoService } from './socket-io.service';
import { isSameIdentity, type SyncIdentity } from './sync-identity';
import { SyncState } from './sync-state';

export const UPDATE_EVENT = 'tournament-transaction-update';
/** An acknowledgement that has not come by then is taken as lost. */
export const ACK_TIMEOUT_MS = 30_000;

/**
 * Fast synchronisation: every transaction this machine stores goes out over
 * the realtime socket, and the transactions other machines store come in;
 * the main tab writes them to the local store. Where it cannot continue, the
 * tournament is synchronised in full.
 */
@Injectable({ providedIn: 'root' })
export class SyncService {
  private readonly state = inject(SyncState);
  private readonly fullSync = inject(FullSyncService);
  private readonly store = inject(TournamentDbService);
  private readonly appState = inject(AppStateService);
  private readonly clock = inject(TimeSyncService);
  private readonly online = inject(OnlineStateService);
  private readonly tabs = inject(TabMasterElectionService);
  private readonly cognito = inject(CognitoService);
  private readonly endpoints = inject(CloudEndpoints);
  private readonly connectSocket = inject(SOCKET_IO_CONNECT);
  private readonly sport = inject(AppConfigService).getSport();
  private readonly destroyRef = inject(DestroyRef);
  private readonly log = LoggerFactory.get('SyncService');
  private socket: SocketIoService | undefined;
  private identity: SyncIdentity | undefined;
  private listeners: Subscription | undefined;
  private receiving = Promise.resolve();

  /** Switches fast synchronisation on: the socket of the namespace "sync", open while a user is signed in. */
  start(identities: Observable<SyncIdentity | undefined>): void {
    if (this.socket !== undefined) return;
    const socket = new SocketIoService({
      baseUrl: this.endpoints.backendUrl(),
      name: SYNC_SOCKET_NAME,
      auth: () => this.handshake(),
      connect: this.connectSocket,
    });
    this.socket = socket;
    socket.connection$
      .pipe(takeUntilDestroyed(this.destroyRef))
      .subscribe((connected) => (connected ? this.online.setOnline() : this.online.setOffline()));
    this.fullSync.start();
    identities.pipe(takeUntilDestroyed(this.destroyRef)).subscribe((identity) => this.follow(identity));
    this.destroyRef.onDestroy(() => this.follow(undefined));
  }

  /** Sends transactions just stored here; does nothing while fast synchronisation is off or nobody is signed in. */
  async emitNewTransactions(tournamentId: string, transactions: readonly StoredTransaction[]): Promise<void> {
    const socket = this.socket;
    if (socket === undefined || this.identity === undefined) return;
    const message: TransactionUpdateMessage = {
      machineId: this.appState.currentMachineId,
      sport: this.sport,
      tournamentId,
      transactions: [...transactions],
    };
    await this.state.whileSyncing(async () => {
      let answer: unknown;
      try {
        answer = await socket.emitWithAck(UPDATE_EVENT, message, ACK_TIMEOUT_MS);
      } catch (error: unknown) {
        this.log.warn('Fast Sync Failed:', error);
        // Offline, the pass at the next connection compares the tournament anyway.
        if (socket.connected) await this.syncAfterFailure(tournamentId, false);
        return;
      }
      if (!isSyncExceptionAnswer(answer)) {
        this.state.fastSyncAcknowledged(this.clock.now());
        return;
      }
      const reason = syncExceptionReason(answer);
      if (reason === WRONG_USER_REASON || reason === ACCESS_DENIED_REASON) {
        this.log.warn('Fast Sync Failed:', reason);
        await this.syncAfterFailure(tournamentId, false);
      } else {
        this.log.error('Sync exception detected, forcing full sync', answer);
        await this.syncAfterFailure(tournamentId, true);
      }
    });
  }

  /** Synchronises the tournament in full, then asks for its reload, also after a failure. */
  async forceFullSync(tournamentId: string, { reload = true } = {}): Promise<void> {
    try {
      await this.fullSync.syncTournament(tournamentId);
    } catch (error: unknown) {
      this.log.error('Full sync failed', error);
      throw error;
    } finally {
      if (reload) this.state.requestTournamentReload(tournamentId);
    }
  }

  /**
   * The same user again (id and override) keeps the socket: closing it would
   * fail the acknowledgements still awaited.
   */
  private follow(identity: SyncIdentity | undefined): void {
    const socket = this.socket;
    if (socket === undefined || isSameIdentity(identity, this.identity)) return;
    if (this.identity !== undefined) {
      this.log.info('close()');
      this.listeners?.unsubscribe();
      socket.close();
    }
    this.identity = identity;
    if (identity === undefined) return;
    this.listeners = socket.on<unknown>(UPDATE_EVENT).subscribe((message) => void this.receiveUpdate(message));
    this.listeners.add(socket.on<unknown>('exception').subscribe((payload) => this.log.error('Sync Error!', payload)));
    socket.open().catch((error: unknown) => this.log.error('Error initializing sync after user change', error));
  }

  private async handshake(): Promise<SocketAuthPayload> {
    const payload: SocketAuthPayload = {};
    try {
      payload['token'] = await this.cognito.getAccessToken();
    } catch (error: unknown) {
      this.log.warn('Could not get token:', error);
    }
    const override = this.identity?.userIdOverride;
    if (override !== undefined) payload['userIdOverride'] = override;
    return payload;
  }

  /**
   * Handles a message pushed by the cloud service; messages are handled one
   * after the other, each seeing what the one before stored. Resolves when
   * this one has been handled.
   */
  receiveUpdate(received: unknown): Promise<void> {
    let message: TransactionUpdateMessage;
    try {
      message = checkTransactionUpdateMessage(received);
    } catch (error: unknown) {
      this.log.error('Ignored a malformed update message:', error);
      return this.receiving;
    }
    if (message.machineId === this.appState.currentMachineId) return this.receiving;
    if (message.sport !== this.sport) {
      this.log.warn(`Ignored an update of tournament ${message.tournamentId} of the sport ${message.sport}`);
      return this.receiving;
    }
    this.receiving = this.receiving.then(() => this.receive(message));
    return this.receiving;
  }

  private async receive({ tournamentId, transactions }: TransactionUpdateMessage): Promise<void> {
    try {
      if (!(await this.tabs.isMainTab())) return;
      const rows = rowsOfTournament(transactions, tournamentId, this.log);
      // Rows held already came by another way (a full pass); they are no break in the chain.
      const held = await this.store.getTransactions(tournamentId, { includeDeleted: true });
      const revisions = new Map(held.map((row) => [row._id, row._rev]));
      const fresh = rows.filter((row) => revisions.get(row._id) !== row._rev);
      if (fresh.length === 0) return;
      const latest = await this.store.getLatestTransaction(tournamentId);
      if (latest === undefined) {
        this.log.info('No local transaction found, forcing full sync', tournamentId);
        this.state.requestFullTournamentSync(tournamentId);
        return;
      }
      await loadEngine();
      // The engine's check sorts the list it is given.
      if (!validateTransactionChain([latest, ...fresh], { fullChain: false }).isValid) {
        this.log.warn('Conflict detected, forcing full sync', tournamentId);
        await this.syncAfterFailure(tournamentId, true);
        return;
      }
      await this.store.saveAllTransactionsFromSync(fresh);
    } catch (error: unknown) {
      this.log.error('Error saving transactions', error);
    }
  }

  /** Logged by forceFullSync already. */
  private syncAfterFailure(tournamentId: string, reload: boolean): Promise<void> {
    return this.forceFullSync(tournamentId, { reload }).catch(() => undefined);
  }
}

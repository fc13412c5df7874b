import { Injectable } from '@angular/core';
import { BehaviorSubject, distinctUntilChanged, filter, map, type Observable, Subject } from 'rxjs';

import { LoggerFactory } from '../../engine/logging/logger-factory';

/**
 * The status that fast and full synchronisation share and the start page
 * shows, and the requests between them and the open tournament.
 */
@Injectable({ providedIn: 'root' })
export class SyncState {
  private readonly log = LoggerFactory.get('SyncState');
  // A count, not a flag: synchronisations overlap, and the first to end must not clear it for the others.
  private readonly running = new BehaviorSubject(0);
  private readonly lastFast = new BehaviorSubject<number | null>(null);
  private readonly lastFull = new BehaviorSubject<number | null>(null);
  private readonly initialRunning = new BehaviorSubject(false);
  private readonly progress = new BehaviorSubject(0);
  private readonly progressMax = new BehaviorSubject(0);
  private readonly fullSyncRequests = new Subject<void>();
  private readonly tournamentSyncRequests = new Subject<string>();
  private readonly reloadRequests = new Subject<string>();

  readonly isSyncing: Observable<boolean> = this.running.pipe(
    map((count) => count > 0),
    distinctUntilChanged(),
  );
  /** Server-corrected milliseconds of the last acknowledged fast send. */
  readonly lastFastSync = this.lastFast.asObservable();
  /** Server-corrected milliseconds of the last full pass in which every tournament succeeded. */
  readonly lastFullSync = this.lastFull.asObservable();
  /** True while a full pass works through more than 10 tournaments. */
  readonly initialSyncRunning = this.initialRunning.asObservable();
  /** The 1-based position of the tournament being synchronised in the current pass. */
  readonly fullSyncProgress = this.progress.asObservable();
  readonly fullSyncProgressMax = this.progressMax.asObservable();
  readonly triggerFullSync$ = this.fullSyncRequests.asObservable();
  readonly triggerFullTournamentSync$ = this.tournamentSyncRequests.asObservable();
  /** A tournament id whose open tournament must be reloaded. */
  readonly tournamentReload$ = this.reloadRequests.asObservable();

  /** Counts the work as a running synchronisation until it has ended, also when it fails. */
  async whileSyncing<T>(work: () => Promise<T>): Promise<T> {
    this.running.next(this.running.value + 1);
    try {
      return await work();
    } finally {
      this.running.next(this.running.value - 1);
    }
  }

  fastSyncAcknowledged(time: number): void {
    this.lastFast.next(time);
  }

  fullSyncCompleted(time: number): void {
    this.lastFull.next(time);
  }

  setInitialSyncRunning(running: boolean): void {
    this.initialRunning.next(running);
  }

  setFullSyncProgress(position: number, max = this.progressMax.value): void {
    this.progressMax.next(max);
    this.progress.next(position);
  }

  requestFullSync(): void {
    this.log.info('triggerFullSync');
    this.fullSyncRequests.next();
  }

  requestFullTournamentSync(tournamentId: string): void {
    this.log.info(`triggerFullTournamentSync(${tournamentId})`);
    this.tournamentSyncRequests.next(tournamentId);
  }

  requestTournamentReload(tournamentId: string): void {
    this.log.info(`tournamentReload(${tournamentId})`);
    this.reloadRequests.next(tournamentId);
  }

  /** The reload requests for one tournament. */
  tournamentReloadFeed(tournamentId: string): Observable<string> {
    return this.reloadRequests.pipe(filter((id) => id === tournamentId));
  }
}

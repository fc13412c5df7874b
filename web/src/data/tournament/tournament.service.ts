import { Dialog } from '@angular/cdk/dialog';
import { DOCUMENT, inject, Injectable } from '@angular/core';
import { Router } from '@angular/router';
import {
  BehaviorSubject,
  concatMap,
  debounceTime,
  filter,
  map,
  type Observable,
  startWith,
  Subject,
  Subscription,
  switchMap,
} from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import type { ChangeHandler } from '../../engine/change-handler';
import { errorToMessage } from '../../engine/helpers/error-to-message';
import { createId } from '../../engine/helpers/ids';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { PersistenceService } from '../../engine/persistence-service';
import type { StageStartOptions } from '../../engine/reader-options';
import type { Tournament } from '../../engine/records/competition';
import type { InternalStoreCollection } from '../../engine/records/debug-views';
import type { TournamentDump } from '../../engine/records/tournament-dump';
import type { Transaction } from '../../engine/records/transaction';
import type { TournamentManager } from '../../engine/tournament-manager';
import type { TournamentReader } from '../../engine/tournament-reader';
import { TournamentStatisticsService } from '../../engine/tournament-statistics-service';
import type { TournamentStreams } from '../../engine/tournament-streams';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { TimeSyncService } from '../clock/time-sync.service';
import { UnknownPlayersService } from '../players/unknown-players.service';
import { SyncState } from '../sync/sync-state';
import { SyncService } from '../sync/sync.service';
import type { StoredTransaction } from '../tournament-store/stored-transaction';
import { TournamentDbService } from '../tournament-store/tournament-db.service';
import { isHeadReplaced } from './head-check';
import { createTournamentEngineObjects } from './tournament-engine-objects';
import { TournamentLoaderService } from './tournament-loader.service';
import { TournamentNavigator } from './tournament-navigator';
import { TournamentWizards } from './tournament-wizards';
import { TransactionSaver } from './transaction-saver';

export const NOT_INITIALIZED = 'Tournament Service not Initialized';
/** Merges the row-by-row notifications of one store write into one replay. */
export const STORE_QUIET_MS = 50;

const OWN_ID_PREFIXES = ['qor:', 'VMR'];

/** The open tournament's engine objects and what follows it. */
interface OpenTournament {
  id: string;
  persistence: PersistenceService;
  manager: TournamentManager;
  statistics: TournamentStatisticsService;
  navigate: TournamentNavigator;
  followers: Subscription;
}

/**
 * The tournament open in this window, at most one: its engine objects, the
 * storing of every new transaction, the replay of what other writers store,
 * and the flows that several views start.
 */
@Injectable({ providedIn: 'root' })
export class TournamentService implements TournamentProvider {
  private readonly store = inject(TournamentDbService);
  private readonly loader = inject(TournamentLoaderService);
  private readonly syncState = inject(SyncState);
  private readonly clock = inject(TimeSyncService);
  private readonly router = inject(Router);
  private readonly wizards = inject(TournamentWizards);
  private readonly unknownPlayers = inject(UnknownPlayersService);
  private readonly config = inject(AppConfigService);
  private readonly log = LoggerFactory.get('TournamentService');
  private readonly saver: TransactionSaver;
  private readonly destroyed = new Subject<string>();
  private readonly loaded = new Subject<string>();
  private readonly idChanges = new Subject<BehaviorSubject<string>>();
  private tournamentIdSubject = new BehaviorSubject('');
  private open: OpenTournament | undefined;
  private autosave: Subscription | undefined;

  readonly tournamentLoaded$ = this.loaded.asObservable();
  readonly tournamentDestroyed$ = this.destroyed.asObservable();

  constructor() {
    const window = inject(DOCUMENT).defaultView;
    this.saver = new TransactionSaver({
      store: this.store,
      sync: inject(SyncService),
      dialog: inject(Dialog),
      log: this.log,
      reloadApplication: () => window?.location.reload(),
    });
  }

  /** The open tournament's id, the empty text while none is open; a new value holder after every close. */
  get currentTournamentId$(): Observable<string> {
    return this.idChanges.pipe(
      startWith(this.tournamentIdSubject),
      switchMap((subject) => subject),
    );
  }

  get tournamentId(): string {
    return this.tournamentIdSubject.value;
  }

  get manager(): TournamentManager {
    return this.require().manager;
  }

  get persistence(): PersistenceService {
    return this.require().persistence;
  }

  get reader(): TournamentReader {
    return this.require().persistence.reader;
  }

  get streams(): TournamentStreams {
    return this.require().persistence.streams;
  }

  get statistics(): TournamentStatisticsService {
    return this.require().statistics;
  }

  get navigate(): TournamentNavigator {
    return this.require().navigate;
  }

  get unsavedTransactions(): readonly Transaction[] {
    return this.saver.unsavedTransactions;
  }

  async loadTournament(tournamentId: string): Promise<Tournament> {
    this.disableAutosave();
    const loaded = await this.loader.loadTournament(tournamentId, { resolveConflicts: true });
    this.close();
    this.take(tournamentId, loaded.persistence, loaded.manager);
    loaded.persistence.setStreamsEnabled(true);
    this.setTournamentId(tournamentId);
    this.loaded.next(tournamentId);
    return loaded.reader.tournamentById(tournamentId);
  }

  async newTournament({ id, wizzard }: { id?: string; wizzard?: string } = {}): Promise<Tournament> {
    this.disableAutosave();
    const tournamentId = id === undefined ? createId() : ownTournamentId(id);
    this.init(tournamentId);
    const manager = this.manager;
    const tournament = await manager.createTournament(this.config.getSport(), { wizzard });
    // Cut at once: a first change within the quiet time would otherwise share transaction 0, which is only
    // stored once another transaction follows.
    this.persistence.changeHandler.getNewTransactions(false);
    this.setTournamentId(manager.tournamentId);
    return tournament;
  }

  /** The engine objects of a tournament, empty and with streams on. */
  init(tournamentId: string): void {
    this.close();
    const { persistence, manager } = createTournamentEngineObjects(tournamentId, true, this.clock);
    this.take(tournamentId, persistence, manager);
  }

  enableAutosave(): void {
    this.disableAutosave();
    const open = this.require();
    const changes = open.persistence.changeHandler;
    this.autosave = open.persistence.streams.transactionStream().subscribe(() => {
      if (hasChangesToStore(changes)) void this.persistTournament();
    });
  }

  /** Stores the changes made so far at once: the quiet time that would cut them may never come. */
  disableAutosave(): void {
    if (!this.autosave) return;
    this.autosave.unsubscribe();
    this.autosave = undefined;
    const open = this.open;
    if (open && hasChangesToStore(open.persistence.changeHandler)) {
      void this.saver.flush(open.id, open.persistence.changeHandler);
    }
  }

  /** Stores the unsaved and then the pending transactions; queued behind any save still running. */
  persistTournament(): Promise<void> {
    const open = this.require();
    this.setTournamentId(open.manager.tournamentId);
    return this.saver.save(open.id, open.persistence.changeHandler);
  }

  /** Closes the tournament and lets the tournament page build it again from the store. */
  async reloadTournament(): Promise<void> {
    const tournamentId = this.tournamentId;
    this.destroy();
    await this.router.navigateByUrl(`/${tournamentId}`, { onSameUrlNavigation: 'reload' });
  }

  async resetTournamentToVersion(number: number): Promise<void> {
    await this.store.deleteTransactionAfter(this.require().id, number);
    await this.reloadTournament();
  }

  /** The open tournament's log, newest first, again after every transaction. */
  getTransactions(): Observable<Transaction[]> {
    const persistence = this.require().persistence;
    return persistence.streams.transactionStream().pipe(
      startWith(undefined),
      map(() => persistence.changeHandler.getTransactionLog().sort((first, second) => second.number - first.number)),
    );
  }

  getTransactionsSince(number: number): Promise<StoredTransaction[]> {
    return this.store.getTransactionsSince(this.require().id, number);
  }

  /** For the developer tools: the open tournament's in-memory store, read only. */
  getInternalStore(): InternalStoreCollection[] {
    return this.persistence.getInternalStore();
  }

  getDump(): TournamentDump {
    return this.persistence.dump(this.config.getAppVersion(), this.config.getSport());
  }

  /** The dump for the display windows: taken between operations, never in the middle of one. */
  getDumpLocked(): Promise<TournamentDump> {
    return this.persistence.dumpLocked(this.config.getAppVersion(), this.config.getSport());
  }

  destroy(): void {
    const open = this.open;
    this.disableAutosave();
    this.saver.forget();
    if (!open) return;
    this.close();
    this.destroyed.next(open.id);
    this.tournamentIdSubject = new BehaviorSubject('');
    this.idChanges.next(this.tournamentIdSubject);
  }

  checkPrerequisitesForAllStages(): void {
    this.log.info('checkPrerequisitesForAllStages');
    for (const stage of this.plannedStages()) this.manager.checkPrerequisitesForNextStage(stage._id);
  }

  async finishCheckInForAll(): Promise<void> {
    this.log.info('finishCheckInForAll');
    const stages = this.plannedStages();
    for (const stage of [...stages].reverse()) await this.finishCheckInForStage(stage._id, false);
    const first = stages[0];
    if (first) await this.navigate.toDisciplineMain(first.disciplineIds[0], first._id);
  }

  async finishCheckInForStage(stageId: string, navigate = true): Promise<void> {
    this.log.info('finishCheckInForStage', stageId);
    const stage = this.reader.stageOrNullById(stageId);
    if (!stage) throw new Error(`No stage found for stage ${stageId}`);
    const hook = this.wizards.getBeforePreliminaryHook(this.reader.tournamentById(this.tournamentId).wizzard);
    const decision = hook?.(this.reader, stageId);
    if (decision) {
      await this.manager.updateStageAndGroups(
        stageId,
        decision.mode ?? stage.tournamentMode,
        stage.standingsConfig,
        { ...stage.options, ...decision.options },
        true,
        stage.disciplineIds,
      );
    }
    await this.announceManuallyWhereNeeded([stageId]);
    await this.manager.startStages([stageId], { skipGroupCreation: decision?.skipGroupCreation ?? false });
    if (navigate) await this.navigate.toDisciplineMain(stage.disciplineIds[0], stageId);
  }

  async startAllStages(): Promise<void> {
    this.log.info('startAllStages');
    const stageIds = this.reader
      .disciplinesByTournament(this.tournamentId)
      .map((discipline) => this.reader.latestStageOrNullByDiscipline(discipline._id))
      .filter((stage) => stage !== null && (stage.state === 'planned' || stage.state === 'ready'))
      .map((stage) => stage!._id);
    await this.startStages([...new Set(stageIds)]);
  }

  async startStages(stageIds: string[], { skipGroupCreation = false }: StageStartOptions = {}): Promise<void> {
    this.log.info('startStages', stageIds);
    await this.announceManuallyWhereNeeded(stageIds);
    await this.manager.startStages(stageIds, { skipGroupCreation });
  }

  async finishGroupCreation(stageId: string): Promise<void> {
    this.log.info('finishGroupCreation', stageId);
    const stage = this.reader.stageOrNullById(stageId);
    if (!stage) throw new Error(`No stage found for stage ${stageId}`);
    await this.startStages([stageId]);
    await this.navigate.toDisciplineMain(stage.disciplineIds[0], stageId);
  }

  async endTournamentWithSideEffects(): Promise<void> {
    this.log.info('endTournamentWithSideEffects');
    await this.manager.endTournament();
    await this.unknownPlayers.saveUnknownPlayersFromTournament(this.reader);
  }

  finishDiscipline(disciplineId: string): Promise<void> {
    this.log.info('finishDiscipline', disciplineId);
    return this.manager.finishDiscipline(disciplineId);
  }

  resumeDiscipline(disciplineId: string): Promise<void> {
    this.log.info('resumeDiscipline', disciplineId);
    return this.manager.resumeDiscipline(disciplineId);
  }

  private plannedStages() {
    return this.reader.plannedStagesByTournament(this.tournamentId);
  }

  /** Announcing automatically only suits the first stage of a discipline; later ones are announced by hand. */
  private async announceManuallyWhereNeeded(stageIds: readonly string[]): Promise<void> {
    const reader = this.reader;
    if (reader.tournamentById(this.tournamentId).options.matchAnnouncement !== 'automatic') return;
    const laterStage = stageIds.some((stageId) =>
      reader.stageById(stageId).disciplineIds.some((disciplineId) => reader.stagesByDiscipline(disciplineId)[0]?._id !== stageId),
    );
    if (!laterStage) return;
    try {
      await this.manager.updateTournamentSettings({ matchAnnouncement: 'manual' });
    } catch (error: unknown) {
      this.log.error('Unable to switch match announcement to manual', error);
    }
  }

  private take(id: string, persistence: PersistenceService, manager: TournamentManager): void {
    const statistics = new TournamentStatisticsService(persistence);
    const navigate = new TournamentNavigator(this.router, id, persistence.reader, this.wizards);
    const followers = new Subscription();
    this.open = { id, persistence, manager, statistics, navigate, followers };
    followers.add(this.syncState.tournamentReloadFeed(id).subscribe(() => void this.reloadTournament()));
    followers.add(this.followStore(id));
  }

  /**
   * Replays what other writers stored for this tournament. Only this
   * tournament's writes count towards the quiet time: another tournament's
   * write must not swallow this one's replay.
   */
  private followStore(tournamentId: string): Subscription {
    return this.store.transactionsUpdated$
      .pipe(
        filter((id) => id === tournamentId),
        debounceTime(STORE_QUIET_MS),
        concatMap(() => this.catchUp(tournamentId)),
      )
      .subscribe();
  }

  private async catchUp(tournamentId: string): Promise<void> {
    try {
      const open = this.require();
      if (open.id !== tournamentId) return;
      const persistence = open.persistence;
      const number = persistence.getCurrentTransactionNumber();
      const rows = await this.store.getTransactionsSince(tournamentId, number - 1);
      if (this.open !== open) return;
      if (isHeadReplaced(persistence.changeHandler, rows, this.notYetStored(persistence.changeHandler))) {
        this.log.info(`The stored log of ${tournamentId} no longer holds the open head, reloading`);
        await this.reloadTournament();
        return;
      }
      const newer = rows.filter((row) => row.number > number);
      if (newer.length === 0) return;
      await persistence.replayTransactions(newer, { emit: true, force: false });
      if (this.autosave) this.enableAutosave();
    } catch (error: unknown) {
      if (errorToMessage(error) === NOT_INITIALIZED) return;
      this.log.error(`Unable to replay the stored transactions of ${tournamentId}, reloading`, error);
      await this.reloadTournament();
    }
  }

  /** Transactions of this window that may not be in the store yet. */
  private notYetStored(changes: ChangeHandler): Set<string> {
    const ids = [...this.saver.notYetStored, ...changes.getNewTransactions(false)].map(
      (transaction) => transaction.internalId,
    );
    return new Set(ids.filter((id): id is string => id !== undefined));
  }

  private close(): void {
    const open = this.open;
    if (!open) return;
    this.open = undefined;
    open.followers.unsubscribe();
    open.persistence.destroy();
  }

  private setTournamentId(id: string): void {
    if (this.tournamentIdSubject.value !== id) this.tournamentIdSubject.next(id);
  }

  private require(): OpenTournament {
    if (!this.open) throw new Error(NOT_INITIALIZED);
    return this.open;
  }
}

/** Ids of this application and of the club registration service keep their form; any other gets "qor:". */
export function ownTournamentId(id: string): string {
  return OWN_ID_PREFIXES.some((prefix) => id.startsWith(prefix)) ? id : `qor:${id}`;
}

/** Whether the engine holds transactions to store; a new tournament reaches the store only with its first change. */
function hasChangesToStore(changes: ChangeHandler): boolean {
  const pending = changes.getNewTransactions(false);
  return pending.length > 0 && !(pending.length === 1 && pending[0].number === 0);
}

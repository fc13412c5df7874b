import { inject, Injectable } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { BehaviorSubject, buffer, debounceTime, filter, merge, type Observable, skip } from 'rxjs';

import { LoggerFactory } from '../../engine/logging/logger-factory';
import { CoalescedRun } from '../user-db/coalesced-run';
import { UserSettingsService } from '../user-db/user-settings.service';
import type { DBPlayer } from './db-player';
import { ExternalPlayerDbService } from './external-player-db.service';
import { federationPatches } from './federation-take-over';
import type { LocalDBPlayer, PlayerRef } from './local-db-player';
import { LocalPlayerDbService } from './local-player-db.service';
import { mergedPlayerList, type PlayerRecordIndex } from './merged-player-list';
import { LOCAL_PLAYER_DB } from './player-db-names';
import type { PlayerItem } from './player-item';

/** Quiet time after the last replica update before the lists are loaded again. */
export const REPLICA_RELOAD_QUIET_MS = 1_000;
/** Quiet time after the last change of the own players or the settings before the lists are loaded again. */
export const OWN_CHANGES_RELOAD_QUIET_MS = 100;

export interface LoadOptions {
  forceReload?: boolean;
}

/**
 * The player lists of searching and check-in: every available database merged (`allPlayers`) and the enabled
 * ones (`players$`), the own players first, each federation record only once. Loaded again after replica updates
 * and after changes of the own players or the settings, a burst of changes counting once.
 */
@Injectable({ providedIn: 'root' })
export class PlayerDbLoaderService {
  private readonly log = LoggerFactory.get('PlayerDbLoaderService');
  private readonly settings = inject(UserSettingsService);
  private readonly external = inject(ExternalPlayerDbService);
  private readonly local = inject(LocalPlayerDbService);
  private readonly allPlayersValue = new BehaviorSubject<PlayerItem[]>([]);
  private readonly playersValue = new BehaviorSubject<PlayerItem[]>([]);
  private readonly loadedExternalValue = new BehaviorSubject<string[]>([]);
  private index = new Map<string, Map<string, DBPlayer>>();
  private localIndex = new Map<string, LocalDBPlayer>();
  private lastAvailable: string | undefined;
  private lastEnabled: string | undefined;
  private takingOver: Promise<void> | undefined;
  private readonly reloads = new CoalescedRun(async () => {
    try {
      await this.load({ forceReload: true });
    } catch (error) {
      this.log.error('Loading the player databases failed', error);
    }
  });

  readonly allPlayers: Observable<PlayerItem[]> = this.allPlayersValue.asObservable();
  readonly players$: Observable<PlayerItem[]> = this.playersValue.asObservable();
  readonly loadedExternalDatabases: Observable<string[]> = this.loadedExternalValue.asObservable();

  constructor() {
    const replicaUpdates = this.external.update$;
    const replicasQuiet = replicaUpdates.pipe(
      buffer(replicaUpdates.pipe(debounceTime(REPLICA_RELOAD_QUIET_MS))),
      filter((names) => names.length > 0),
    );
    // Both start with their current value; the first load follows the first settings.
    const ownChanges = merge(this.local.playerById.pipe(skip(1)), this.settings.userSettings$).pipe(
      debounceTime(OWN_CHANGES_RELOAD_QUIET_MS),
    );
    merge(replicasQuiet, ownChanges)
      .pipe(takeUntilDestroyed())
      .subscribe(() => void this.reloads.request());
  }

  get currentAllPlayers(): PlayerItem[] {
    return this.allPlayersValue.value;
  }

  get currentPlayers(): PlayerItem[] {
    return this.playersValue.value;
  }

  /** Every available database merged; read anew only when forced or when the available databases changed. */
  async loadAll({ forceReload = false }: LoadOptions = {}): Promise<PlayerItem[]> {
    const available = this.settings.availablePlayerDBs();
    const key = JSON.stringify(available);
    if (!forceReload && key === this.lastAvailable) return this.allPlayersValue.value;
    const organisations = available.filter((name) => name !== LOCAL_PLAYER_DB);
    const index = new Map<string, Map<string, DBPlayer>>();
    const records = await Promise.all(organisations.map((name) => this.external.getPlayers(name)));
    organisations.forEach((name, position) => {
      index.set(name, new Map(records[position]!.map((record) => [record._id, record])));
    });
    this.index = index;
    this.loadedExternalValue.next(organisations);
    let localPlayers: LocalDBPlayer[] = [];
    if (available.includes(LOCAL_PLAYER_DB)) {
      await this.takeOverFederationData(index);
      localPlayers = this.local.players;
    }
    this.localIndex = new Map(localPlayers.map((player) => [player._id, player]));
    const all = mergedPlayerList(localPlayers, organisations, index);
    this.lastAvailable = key;
    this.allPlayersValue.next(all);
    return all;
  }

  /** The enabled databases merged, after `loadAll`; merged anew only when forced or when they changed. */
  async load({ forceReload = false }: LoadOptions = {}): Promise<PlayerItem[]> {
    await this.loadAll({ forceReload });
    const enabled = this.settings.enabledPlayerDBs();
    const key = JSON.stringify(enabled);
    if (!forceReload && key === this.lastEnabled) return this.playersValue.value;
    const localPlayers = enabled.includes(LOCAL_PLAYER_DB) ? [...this.localIndex.values()] : [];
    const players = mergedPlayerList(
      localPlayers,
      enabled.filter((name) => name !== LOCAL_PLAYER_DB),
      this.index,
    );
    this.lastEnabled = key;
    this.playersValue.next(players);
    return players;
  }

  getPlayer(source: string, id: string): LocalDBPlayer | DBPlayer | undefined {
    return source === LOCAL_PLAYER_DB ? this.local.getPlayer(id) : this.index.get(source)?.get(id);
  }

  /** The first own player holding one of the links. */
  getLocalPlayerByRefs(refs: readonly PlayerRef[]): LocalDBPlayer | undefined {
    for (const ref of refs) {
      const player = this.local.getPlayerByRef(ref);
      if (player) return player;
    }
    return undefined;
  }

  /**
   * The federation record of a player: for an own player the one it links to in the desired database; for a
   * record, the one with its id in the desired database, else in its own.
   */
  getExternalPlayer(id: string, source: string, desiredDB?: string): DBPlayer | undefined {
    if (source === LOCAL_PLAYER_DB) {
      if (desiredDB === undefined) {
        throw new Error('Tried to get an external player from the local database without specifying `desiredDB`');
      }
      const ref = this.local.getPlayer(id)?.refs.find((each) => each.source === desiredDB);
      return ref && this.index.get(desiredDB)?.get(ref._id);
    }
    const desired = desiredDB === undefined ? undefined : this.index.get(desiredDB)?.get(id);
    return desired ?? this.index.get(source)?.get(id);
  }

  getPlayers(database: string): DBPlayer[] {
    return [...(this.index.get(database)?.values() ?? [])];
  }

  /** Brings the federation records' names and categories into the own players linked to them; one run at a time. */
  private takeOverFederationData(index: PlayerRecordIndex): Promise<void> {
    this.takingOver ??= this.takeOver(index).finally(() => (this.takingOver = undefined));
    return this.takingOver;
  }

  private async takeOver(index: PlayerRecordIndex): Promise<void> {
    if (this.settings.localPlayerDBSettings()?.useExternalDatabase !== true) return;
    const patches = federationPatches(this.local.players, index);
    if (patches.length === 0) return;
    this.log.info(`Taking over ${patches.length} player update(s) from the federation databases`);
    await this.local.applyExternalUpdates(patches);
  }
}

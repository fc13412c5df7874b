import { DestroyRef, inject, Injectable } from '@angular/core';
import { takeUntilDestroyed, toSignal } from '@angular/core/rxjs-interop';
import type PouchDB from 'pouchdb-browser';
import { BehaviorSubject, distinctUntilChanged, map, Subject } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import { DisplayConfigService } from '../../config/display/display-config.service';
import type { QorDisplayConfig } from '../../config/display/qor-display-config';
import { randomIdGenerator } from '../../engine/helpers/ids';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { AuthenticationService } from '../../identity/authentication.service';
import { TimeSyncService } from '../clock/time-sync.service';
import type { LocalDBPlayer } from '../players/local-db-player';
import { readLocalPlayer } from '../players/stored-local-players';
import type { UnknownPlayersRecord } from '../players/unknown-players-record';
import { CoalescedRun } from './coalesced-run';
import { DOCUMENT_DATABASES } from './document-databases';
import { isNotFound, isWriteConflict } from './document-errors';
import { resolvePlayerConflict } from './player-conflicts';
import { QorDocumentDatabase } from './qor-document-database';
import { replicationFetch } from './replication-fetch';
import { REPLICATION_IDENTITY } from './replication-identity';
import { localUserDbName, remoteUserDbName } from './user-db-names';
import { UserDocumentIds } from './user-document-ids';
import { anonymousUserSettings, defaultUserSettings, readUserSettings, type UserSettings } from './user-settings';

/** How long a change of the settings waits at most for the first pull of a newly opened database. */
export const FIRST_PULL_WAIT_MS = 10_000;

const PLAYER_ID_CHARACTERS = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ';
const PLAYER_ID_LENGTH = 4;

/** The open database of one user, with what runs on it. */
interface OpenUserDb {
  userId: string;
  database: QorDocumentDatabase;
  replication: PouchDB.Sync | undefined;
  changes: PouchDB.Changes;
  players: CoalescedRun;
  /** Resolves when the first pull has ended, caught up or failed (offline), or at once without a server. */
  firstPull: Promise<void>;
}

/**
 * The signed-in user's document database: settings, display configuration, own players and the unknown players
 * of finished tournaments, replicated live both ways with the user's database on the server. Signed out there is
 * none; the local copy stays in the browser for the next sign-in.
 */
@Injectable({ providedIn: 'root' })
export class UserDBService {
  private readonly log = LoggerFactory.get('UserDBService');
  private readonly openDocumentDatabase = inject(DOCUMENT_DATABASES);
  private readonly identity = inject(REPLICATION_IDENTITY);
  private readonly config = inject(AppConfigService);
  private readonly clock = inject(TimeSyncService);
  private readonly shippedDisplayConfig = inject(DisplayConfigService).getDisplayConfig();
  private readonly sport = this.config.getSport();
  private readonly newPlayerId = randomIdGenerator(PLAYER_ID_CHARACTERS, PLAYER_ID_LENGTH);
  private open: OpenUserDb | undefined;
  // Opening waits for the last database to close: the browser's database of a name must not be reopened while
  // it still closes.
  private switching = Promise.resolve();

  private readonly displayConfigValue = new BehaviorSubject<QorDisplayConfig>(this.shippedDisplayConfig);
  private readonly settingsValue = new BehaviorSubject<UserSettings>(anonymousUserSettings());
  private readonly settingsLoadedValue = new BehaviorSubject(false);
  private readonly playersValue = new BehaviorSubject<LocalDBPlayer[]>([]);
  private readonly unknownPlayersChanges = new Subject<void>();

  /** The ids of this sport's documents. */
  readonly ids = new UserDocumentIds(this.sport);
  readonly displayConfig$ = this.displayConfigValue.asObservable();
  readonly displayConfig = toSignal(this.displayConfigValue, { requireSync: true });
  readonly userSettings$ = this.settingsValue.asObservable();
  readonly userSettings = toSignal(this.settingsValue, { requireSync: true });
  readonly userSettingsLoaded$ = this.settingsLoadedValue.pipe(distinctUntilChanged());
  readonly userSettingsLoaded = toSignal(this.settingsLoadedValue, { requireSync: true });
  readonly players$ = this.playersValue.asObservable();
  readonly players = toSignal(this.playersValue, { requireSync: true });
  readonly unknownPlayersUpdate$ = this.unknownPlayersChanges.asObservable();

  constructor() {
    inject(AuthenticationService)
      .user$.pipe(
        map((user) => user?._id),
        takeUntilDestroyed(),
      )
      .subscribe((userId) => this.follow(userId));
    inject(DestroyRef).onDestroy(() => this.follow(undefined));
  }

  /** Resolves once the database of the last user announced is open (or closed, signed out). */
  whenSwitched(): Promise<void> {
    return this.switching;
  }

  /**
   * Resolves once the database of the last user announced is open and has pulled what the server holds (or the
   * pull failed), waiting at most `FIRST_PULL_WAIT_MS`. A change saved before then starts from an older copy and
   * makes a second version of the document beside the server's, of which either may win.
   */
  async whenCaughtUp(): Promise<void> {
    await this.switching;
    const firstPull = this.open?.firstPull;
    if (!firstPull) return;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const limit = new Promise<void>((resolve) => (timer = setTimeout(resolve, FIRST_PULL_WAIT_MS)));
    await Promise.race([firstPull, limit]);
    clearTimeout(timer);
  }

  /** The stored display configuration with its images; the shipped one when there is none or it is refused. */
  async getDisplayConfig(): Promise<QorDisplayConfig> {
    const database = this.open?.database;
    return (database && (await this.readDisplayConfig(database))) ?? this.shippedDisplayConfig;
  }

  /** Fails while no user database is open: the configuration would be lost. */
  async saveDisplayConfig(config: QorDisplayConfig): Promise<void> {
    DisplayConfigService.validateConfig(config);
    await this.requireDatabase().upsert(this.ids.displayConfig, { ...config, type: 'display-config' });
  }

  /** The stored settings, else the defaults. */
  async getUserSettings(): Promise<UserSettings> {
    const database = this.open?.database;
    const stored = database && (await database.find(this.ids.settings));
    return stored ? readUserSettings(stored) : defaultUserSettings();
  }

  async saveUserSettings(settings: UserSettings): Promise<void> {
    const { anonymous: _signedOut, ...stored } = settings;
    await this.open?.database.upsert(this.ids.settings, { ...stored, type: 'user-settings' });
  }

  /** A player id no document has yet. */
  async generateUniquePlayerId(): Promise<string> {
    const database = this.requireDatabase();
    for (;;) {
      const id = `${this.ids.playerPrefix}${this.newPlayerId()}`;
      if ((await database.find(id)) === undefined) return id;
    }
  }

  /** Stores the player (a new id when it has none) with its sport and the time of the save; answers what is stored. */
  async savePlayer(player: LocalDBPlayer): Promise<LocalDBPlayer> {
    const database = this.requireDatabase();
    const saved = this.stamped({ ...player, _id: player._id || (await this.generateUniquePlayerId()) });
    const { rev } = await database.upsert(saved._id, { ...saved });
    return { ...saved, _rev: rev };
  }

  /**
   * Stores players that are stored already, in one write: a take-over of many players costs one write, not one
   * each. Answers each one as stored, or why it could not be; one that another writer changed meanwhile is saved
   * on its own, as `savePlayer` does.
   */
  async savePlayers(players: readonly LocalDBPlayer[]): Promise<(LocalDBPlayer | Error)[]> {
    const database = this.requireDatabase();
    if (players.some((player) => !player._id)) throw new Error('Only stored players can be saved together');
    const stamped = players.map((player) => this.stamped(player));
    const results = await database.bulkWrite(stamped.map((player) => ({ ...player })));
    return Promise.all(
      results.map((result, index) => {
        if (!(result instanceof Error)) return { ...stamped[index]!, _rev: result.rev };
        if (!isWriteConflict(result)) return result;
        return this.savePlayer(players[index]!).catch(asError);
      }),
    );
  }

  async deletePlayer(id: string): Promise<void> {
    await this.requireDatabase().removeById(id);
  }

  /** The user's own players; players edited apart on two devices are settled first. */
  async getPlayers(): Promise<LocalDBPlayer[]> {
    const database = this.open?.database;
    if (!database) return [];
    let documents = await database.allDocsWithPrefix(this.ids.playerPrefix, { conflicts: true });
    const conflicted = documents.filter((document) => (document._conflicts ?? []).length > 0);
    if (conflicted.length > 0) {
      for (const { _id } of conflicted) await resolvePlayerConflict(database, _id);
      documents = await database.allDocsWithPrefix(this.ids.playerPrefix);
    }
    return documents.map(readLocalPlayer);
  }

  /** The own players stored with a `source` other than "local" (an older writer's mistake), read as own players. */
  async getPlayersStoredWithOtherSource(): Promise<LocalDBPlayer[]> {
    const database = this.open?.database;
    if (!database) return [];
    const documents = await database.allDocsWithPrefix(this.ids.playerPrefix);
    return documents.filter((document) => document['source'] !== 'local').map(readLocalPlayer);
  }

  async saveUnknownPlayers(record: UnknownPlayersRecord): Promise<void> {
    await this.open?.database.upsert(record._id, { ...record, sport: this.sport, type: 'unknown-players' });
  }

  async deleteUnknownPlayers(documentId: string): Promise<void> {
    await this.open?.database.removeById(documentId);
  }

  async getUnknownPlayers(): Promise<UnknownPlayersRecord[]> {
    const documents = (await this.open?.database.allDocsWithPrefix(this.ids.unknownPlayersPrefix)) ?? [];
    return documents as unknown as UnknownPlayersRecord[];
  }

  /** Takes one player off a tournament's list; the last one takes the list away. */
  async deleteSingleUnknownPlayer(documentId: string, playerId: string): Promise<void> {
    const database = this.open?.database;
    const record = (await database?.find(documentId)) as unknown as UnknownPlayersRecord | undefined;
    if (!database || !record) return;
    const players = record.players.filter((player) => player._id !== playerId);
    if (players.length === 0) {
      await database.removeById(documentId);
    } else {
      await database.upsert(documentId, { ...record, players });
    }
  }

  /** The player as it is stored: with its sport (the current one when it has none) and the time of the save. */
  private stamped(player: LocalDBPlayer): LocalDBPlayer {
    return {
      ...player,
      sport: player.sport ?? this.sport,
      updatedAt: new Date(this.clock.now()).toISOString(),
      type: 'player',
    };
  }

  private requireDatabase(): QorDocumentDatabase {
    if (!this.open) throw new Error('UserDB not initialized');
    return this.open.database;
  }

  private follow(userId: string | undefined): void {
    this.switching = this.switching.then(() => this.switchTo(userId)).catch((error: unknown) => {
      this.log.error('Opening the user database failed', error);
    });
  }

  private async switchTo(userId: string | undefined): Promise<void> {
    if (userId !== undefined && userId === this.open?.userId) return;
    const previous = this.open;
    this.open = undefined;
    this.settingsLoadedValue.next(false);
    if (previous) {
      previous.replication?.cancel();
      previous.changes.cancel();
      await previous.database.close();
    }
    if (userId === undefined) {
      this.settingsValue.next(anonymousUserSettings());
      this.playersValue.next([]);
      this.displayConfigValue.next(this.shippedDisplayConfig);
      if (previous) this.unknownPlayersChanges.next();
      return;
    }
    const database = new QorDocumentDatabase(localUserDbName(userId), this.openDocumentDatabase);
    let pulled = (): void => undefined;
    const open: OpenUserDb = {
      userId,
      database,
      replication: undefined,
      changes: database.watchChanges((id) => this.onChange(open, id)),
      players: new CoalescedRun(() => this.reloadPlayers(open)),
      firstPull: new Promise<void>((resolve) => (pulled = resolve)),
    };
    this.open = open;
    this.settingsValue.next(anonymousUserSettings());
    open.replication = this.replicate(open, pulled);
    await Promise.all([this.reloadDisplayConfig(open), this.reloadSettings(open), open.players.request()]);
    this.unknownPlayersChanges.next();
  }

  private replicate(open: OpenUserDb, pulled: () => void): PouchDB.Sync | undefined {
    const server = this.config.getCouchDb();
    if (server === undefined) {
      this.log.warn('No document-database server is configured: the user database stays on this device');
      pulled();
      return undefined;
    }
    const remote = this.openDocumentDatabase(`${server}/${remoteUserDbName(open.userId)}`, {
      fetch: replicationFetch(this.identity),
    });
    const replication = open.database.syncWith(remote);
    replication.on('denied', (error) => this.log.warn('UserDB replication denied', error));
    replication.on('error', (error) => this.log.error('UserDB replication error', error));
    // The first pause of the pulling side without an error: this device has caught up with the server.
    replication.pull.on('paused', (error) => {
      pulled();
      if (error === undefined && this.open === open && !this.settingsLoadedValue.value) {
        void this.reloadSettings(open, true);
      }
    });
    return replication;
  }

  // Local writes and replicated ones alike.
  private onChange(open: OpenUserDb, id: string): void {
    if (id === this.ids.displayConfig) void this.reloadDisplayConfig(open);
    else if (id === this.ids.settings) void this.reloadSettings(open);
    else if (id.startsWith(this.ids.playerPrefix)) void open.players.request();
    else if (id.startsWith(this.ids.unknownPlayersPrefix)) this.unknownPlayersChanges.next();
  }

  private async reloadDisplayConfig(open: OpenUserDb): Promise<void> {
    const config = await this.readDisplayConfig(open.database);
    if (config && this.open === open) this.displayConfigValue.next(config);
  }

  /** The stored configuration, the shipped one when there is none or it is refused; nothing when unreadable. */
  private async readDisplayConfig(database: QorDocumentDatabase): Promise<QorDisplayConfig | undefined> {
    let stored: PouchDB.StoredDocument | undefined;
    try {
      stored = await database.get(this.ids.displayConfig, { attachments: true });
    } catch (error) {
      if (!isNotFound(error)) {
        this.log.error('Error loading display config', error);
        return undefined;
      }
      this.log.debug('No display config stored', error);
      return this.shippedDisplayConfig;
    }
    // It comes from the server and becomes the CSS of the display windows. One without images has none.
    const config = { _attachments: {}, ...stored };
    try {
      DisplayConfigService.validateConfig(config);
      return config as unknown as QorDisplayConfig;
    } catch (error) {
      this.log.warn('The stored display config is refused; the shipped one is used', error);
      return this.shippedDisplayConfig;
    }
  }

  /** `caughtUp`: the first pull has ended, so the settings count as loaded even when there are none. */
  private async reloadSettings(open: OpenUserDb, caughtUp = false): Promise<void> {
    let stored: PouchDB.StoredDocument | undefined;
    try {
      stored = await open.database.find(this.ids.settings);
    } catch (error) {
      this.log.error('Error loading user settings', error);
      return;
    }
    if (this.open !== open) return;
    this.settingsValue.next(stored ? readUserSettings(stored) : defaultUserSettings());
    if (stored || caughtUp) this.settingsLoadedValue.next(true);
  }

  private async reloadPlayers(open: OpenUserDb): Promise<void> {
    try {
      const players = await this.getPlayers();
      if (this.open === open) this.playersValue.next(players);
    } catch (error) {
      this.log.error('Error loading players', error);
    }
  }
}

function asError(error: unknown): Error {
  return error instanceof Error ? error : new Error(String(error));
}

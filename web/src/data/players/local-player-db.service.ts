import { Dialog } from '@angular/cdk/dialog';
import { inject, Injectable } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { BehaviorSubject, combineLatest } from 'rxjs';

import { PAGE_RELOAD } from '../../desktop/page-reload';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { openConfirmationDialog } from '../../ui-kit/dialogs/confirmation-dialog.component';
import { UserDBService } from '../user-db/user-db.service';
import type { LocalDBPlayer, PlayerRef } from './local-db-player';
import { TagManager } from './tag-manager';

/** A change of one of the user's players. */
export interface PlayerPatch {
  id: string;
  patch: Partial<LocalDBPlayer>;
}

function refKey(ref: PlayerRef): string {
  return `${ref.source}\u0000${ref._id}`;
}

/**
 * The user's own players, by id and by the federation records they link to; the list is there exactly while
 * the user has switched it on. Saves that fail are shown, with the offer to reload the application.
 */
@Injectable({ providedIn: 'root' })
export class LocalPlayerDbService {
  private readonly log = LoggerFactory.get('LocalPlayerDbService');
  private readonly userDb = inject(UserDBService);
  private readonly tags = inject(TagManager);
  private readonly dialog = inject(Dialog);
  private readonly reload = inject(PAGE_RELOAD);
  private readonly byId = new BehaviorSubject<Map<string, LocalDBPlayer>>(new Map());
  private byRef = new Map<string, LocalDBPlayer>();

  readonly playerById = this.byId.asObservable();

  constructor() {
    combineLatest([this.userDb.players$, this.userDb.userSettings$])
      .pipe(takeUntilDestroyed())
      .subscribe(([players, settings]) => this.rebuild(settings.localDatabaseSettings ? players : []));
  }

  get players(): LocalDBPlayer[] {
    return [...this.byId.value.values()];
  }

  getPlayer(id: string): LocalDBPlayer | undefined {
    return this.byId.value.get(id);
  }

  getPlayerByRef(ref: PlayerRef): LocalDBPlayer | undefined {
    return this.byRef.get(refKey(ref));
  }

  generatePlayerId(): Promise<string> {
    return this.userDb.generateUniquePlayerId();
  }

  /** Saves the stored player overlaid with the patch, or the patch alone (with the id) to replace it. */
  updatePlayer(id: string, patch: Partial<LocalDBPlayer>, replace = false): Promise<LocalDBPlayer> {
    return this.showingFailure('Error saving player', async () => {
      const stored = this.byId.value.get(id);
      if (!stored) throw new Error('Player not found');
      const player = replace ? ({ ...patch, _id: id } as LocalDBPlayer) : { ...stored, ...patch, _id: id };
      const saved = await this.userDb.savePlayer(player);
      this.commit([saved]);
      return saved;
    });
  }

  addPlayer(player: LocalDBPlayer): Promise<LocalDBPlayer> {
    return this.showingFailure('Error saving player', async () => {
      const saved = await this.userDb.savePlayer(player);
      this.commit([saved]);
      return saved;
    });
  }

  /** Adds the player unless one of its links already belongs to a player of the list; answers the one kept. */
  async addPlayerIfNew(player: LocalDBPlayer): Promise<LocalDBPlayer> {
    const existing = player.refs.map((ref) => this.getPlayerByRef(ref)).find((found) => found !== undefined);
    if (existing) {
      this.log.info('Player already in local DB, skipping add', existing._id);
      return existing;
    }
    return this.addPlayer(player);
  }

  deletePlayer(id: string): Promise<void> {
    return this.showingFailure('Error deleting player', async () => {
      await this.userDb.deletePlayer(id);
      const stored = this.byId.value.get(id);
      if (stored) this.unindex(stored);
      const players = new Map(this.byId.value);
      players.delete(id);
      this.byId.next(players);
    });
  }

  /** Saves each patch of a known player; a failed one is logged and the others are saved. */
  async applyExternalUpdates(updates: readonly PlayerPatch[]): Promise<void> {
    const patched = updates.flatMap(({ id, patch }) => {
      const stored = this.byId.value.get(id);
      return stored ? [{ ...stored, ...patch, _id: id }] : [];
    });
    if (patched.length === 0) return;
    let results: (LocalDBPlayer | Error)[];
    try {
      results = await this.userDb.savePlayers(patched);
    } catch (error) {
      const failure = error instanceof Error ? error : new Error(String(error));
      results = patched.map(() => failure);
    }
    const saved: LocalDBPlayer[] = [];
    results.forEach((result, index) => {
      if (result instanceof Error) {
        this.log.error(`Error applying federation data to player ${patched[index]!._id}`, result);
      } else {
        saved.push(result);
      }
    });
    if (saved.length > 0) this.commit(saved);
  }

  private rebuild(players: readonly LocalDBPlayer[]): void {
    this.byRef = new Map();
    const byId = new Map<string, LocalDBPlayer>();
    for (const player of players) {
      byId.set(player._id, player);
      this.index(player);
    }
    this.tags.collectTags(players, true);
    this.byId.next(byId);
  }

  /** Puts the saved players into a new map, their links renewed. */
  private commit(saved: readonly LocalDBPlayer[]): void {
    const players = new Map(this.byId.value);
    for (const player of saved) {
      const previous = players.get(player._id);
      if (previous) this.unindex(previous);
      players.set(player._id, player);
      this.index(player);
    }
    this.byId.next(players);
  }

  // The first player found keeps a link.
  private index(player: LocalDBPlayer): void {
    for (const ref of player.refs) {
      const key = refKey(ref);
      if (!this.byRef.has(key)) this.byRef.set(key, player);
    }
  }

  private unindex(player: LocalDBPlayer): void {
    for (const ref of player.refs) {
      const key = refKey(ref);
      if (this.byRef.get(key)?._id === player._id) this.byRef.delete(key);
    }
  }

  private async showingFailure<T>(message: string, work: () => Promise<T>): Promise<T> {
    try {
      return await work();
    } catch (error) {
      this.log.error(message, error);
      this.showSaveError(error);
      throw error;
    }
  }

  private showSaveError(error: unknown): void {
    openConfirmationDialog(this.dialog, {
      headline: 'TOURNAMENT-DIALOG_HEADLINE-PLAYER_SAVE_ERROR',
      message: 'TOURNAMENT-DIALOG_MESSAGE-PLAYER_SAVE_ERROR',
      messageParams: { error: error instanceof Error ? error.message : String(error) },
      mainButtonLabel: 'TOURNAMENT-DIALOG_BTN-PLAYER_SAVE_ERROR',
      cancelButtonLabel: 'COMMON-BTN-CLOSE',
    }).closed.subscribe((reload) => {
      if (reload === true) this.reload();
    });
  }
}

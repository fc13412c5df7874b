import { DestroyRef, inject, Injectable } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';

import { AppConfigService } from '../../config/app-config.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { AuthenticationService } from '../../identity/authentication.service';
import { INDEXED_DB } from '../indexed-db';
import { LocalTournamentDatabase, tournamentDatabaseName } from './local-tournament-database';
import { ANONYMOUS_USER_ID } from './stored-transaction';

/** Opens the local tournament database of the signed-in user (or "anonymous") for the sport of this build. */
@Injectable({ providedIn: 'root' })
export class DBService {
  private readonly log = LoggerFactory.get('DBService');
  private readonly sport = inject(AppConfigService).getSport();
  private readonly indexedDb = inject(INDEXED_DB);
  private openUserId = ANONYMOUS_USER_ID;
  private openDatabase = this.open(ANONYMOUS_USER_ID);

  constructor() {
    inject(AuthenticationService)
      .user$.pipe(takeUntilDestroyed())
      .subscribe((user) => this.useUser(user?._id));
    inject(DestroyRef).onDestroy(() => this.openDatabase.close());
  }

  /** The database open now; an operation keeps the one it started on. */
  get database(): LocalTournamentDatabase {
    return this.openDatabase;
  }

  /** The user id the open database belongs to. */
  get userId(): string {
    return this.openUserId;
  }

  /**
   * Switches to the database of the user (undefined: signed out). The same
   * user again keeps the open database: a repeated sign-in event (joining an
   * organisation) must not close it under running writes.
   */
  private useUser(userId: string | undefined): void {
    const next = userId || ANONYMOUS_USER_ID;
    if (next === this.openUserId) return;
    this.openDatabase.close();
    this.log.info(`Database closed for user ${this.openUserId}`);
    this.openUserId = next;
    this.openDatabase = this.open(next);
  }

  // Opens on its first use; a failure to open fails the operations that need it.
  private open(userId: string): LocalTournamentDatabase {
    return new LocalTournamentDatabase(tournamentDatabaseName(this.sport, userId), this.indexedDb);
  }
}

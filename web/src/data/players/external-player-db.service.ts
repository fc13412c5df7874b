import { DestroyRef, inject, Injectable } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import type PouchDB from 'pouchdb-browser';
import { combineLatest, map, Subject } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { AuthenticationService } from '../../identity/authentication.service';
import { DOCUMENT_DATABASES } from '../user-db/document-databases';
import { QorDocumentDatabase } from '../user-db/qor-document-database';
import { replicationFetch } from '../user-db/replication-fetch';
import { REPLICATION_IDENTITY } from '../user-db/replication-identity';
import { UserSettingsService } from '../user-db/user-settings.service';
import type { DBPlayer } from './db-player';
import { LOCAL_PLAYER_DB, REPLICATED_PLAYER_DB_TYPE } from './player-db-names';
import { ReplicaDocuments } from './replica-documents';
import { readReplicaRecords } from './replica-records';

/** A read-only copy of an organisation player database, kept up to date from the server. */
interface Replica {
  database: QorDocumentDatabase;
  documents: ReplicaDocuments;
  changes: PouchDB.Changes;
  replication: PouchDB.Replication | undefined;
}

/** The replicas of the organisation player databases the signed-in user may read. */
@Injectable({ providedIn: 'root' })
export class ExternalPlayerDbService {
  private readonly log = LoggerFactory.get('ExternalPlayerDbService');
  private readonly openDocumentDatabase = inject(DOCUMENT_DATABASES);
  private readonly identity = inject(REPLICATION_IDENTITY);
  private readonly config = inject(AppConfigService);
  private readonly replicas = new Map<string, Replica>();
  // One change of the wanted replicas after the other: a database is reopened only after it has closed.
  private switching = Promise.resolve();
  private readonly updates = new Subject<string>();

  /** The name of a replica that has caught up with the server, or was (re)started. */
  readonly update$ = this.updates.asObservable();

  constructor() {
    const replicated = new Set(
      this.config
        .getOrganizations()
        .filter(({ playerDatabaseType = REPLICATED_PLAYER_DB_TYPE }) => playerDatabaseType === REPLICATED_PLAYER_DB_TYPE)
        .map((organisation) => organisation.playerDatabase),
    );
    combineLatest([inject(AuthenticationService).user$, inject(UserSettingsService).availablePlayerDBs$])
      .pipe(
        map(([user, available]) =>
          user ? available.filter((name) => name !== LOCAL_PLAYER_DB && replicated.has(name)) : [],
        ),
        takeUntilDestroyed(),
      )
      .subscribe((names) => this.switchTo(names));
    inject(DestroyRef).onDestroy(() => this.switchTo([]));
  }

  /** Resolves once the replicas wanted last are running. */
  whenSwitched(): Promise<void> {
    return this.switching;
  }

  /** The federation records of the replica; empty when there is none or it cannot be read. */
  async getPlayers(name: string): Promise<DBPlayer[]> {
    const replica = this.replicas.get(name);
    if (!replica) {
      this.log.warn(`${name} database not found`);
      return [];
    }
    try {
      const { records, faults } = readReplicaRecords(await replica.documents.all(), name);
      if (faults > 0) this.log.warn(`${name}: ${faults} player record(s) left out or read with missing parts`);
      return records;
    } catch (error) {
      this.log.error(`${name} getPlayers error`, error);
      return [];
    }
  }

  /** The names of the running replicas. */
  get replicaNames(): string[] {
    return [...this.replicas.keys()];
  }

  private switchTo(names: string[]): void {
    this.switching = this.switching
      .then(() => this.follow(names))
      .catch((error: unknown) => this.log.error('Starting the player database replicas failed', error));
  }

  // Replicas that stay wanted keep running: closing and reopening one at once could break its browser database.
  private async follow(names: string[]): Promise<void> {
    const wanted = new Set(names);
    if (wanted.size === this.replicas.size && names.every((name) => this.replicas.has(name))) return;
    const unwanted = [...this.replicas].filter(([name]) => !wanted.has(name));
    await Promise.all(unwanted.map(([name, replica]) => this.close(name, replica)));
    for (const name of wanted) {
      if (!this.replicas.has(name)) this.replicas.set(name, this.start(name));
    }
    for (const name of wanted) this.updates.next(name);
  }

  private start(name: string): Replica {
    const database = new QorDocumentDatabase(name, this.openDocumentDatabase);
    const documents = new ReplicaDocuments(database);
    const changes = database.watchChanges((id) => documents.written(id));
    const server = this.config.getCouchDb();
    if (server === undefined) return { database, documents, changes, replication: undefined };
    const remote = this.openDocumentDatabase(`${server}/${name}`, {
      fetch: replicationFetch(this.identity),
      skip_setup: true,
    });
    const replication = database.replicateFrom(remote);
    replication.on('paused', (error) => {
      if (error === undefined) this.updates.next(name);
    });
    replication.on('denied', (error) => this.log.warn(`${name} replication denied`, error));
    replication.on('error', (error) => this.log.error(`${name} replication error`, error));
    return { database, documents, changes, replication };
  }

  private async close(name: string, replica: Replica): Promise<void> {
    this.replicas.delete(name);
    replica.replication?.cancel();
    replica.changes.cancel();
    await replica.database.close().catch((error: unknown) => this.log.warn(`${name} did not close`, error));
  }
}

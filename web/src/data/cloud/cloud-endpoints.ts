import { inject, Injectable } from '@angular/core';

import { AppConfigService } from '../../config/app-config.service';

/** The socket namespace of the realtime synchronisation, below the backend address. */
export const SYNC_SOCKET_NAME = 'sync';

/**
 * The cloud service's addresses, each built on the backend address of the
 * sport configuration. Ids in paths are percent-encoded; their ":" stays, as
 * the service reads it.
 */
@Injectable({ providedIn: 'root' })
export class CloudEndpoints {
  private readonly config = inject(AppConfigService);

  /** The base of every request and of the realtime socket. */
  backendUrl(): string {
    return this.config.getBackendUrl();
  }

  timeSync(): string {
    return `${this.backendUrl()}/time-sync`;
  }

  bugReports(): string {
    return `${this.backendUrl()}/bug-reports`;
  }

  tournamentList(): string {
    return `${this.syncBase()}/tournament-list`;
  }

  tournamentSync(tournamentId: string): string {
    return `${this.syncBase()}/tournament/${pathSegment(tournamentId)}`;
  }

  missingTransactions(tournamentId: string): string {
    return `${this.tournamentSync(tournamentId)}/missing`;
  }

  private syncBase(): string {
    return `${this.backendUrl()}/${pathSegment(this.config.getSport())}/tournaments/sync`;
  }
}

/** A path segment of an id or slug: percent-encoded, its ":" kept. */
export function pathSegment(value: string): string {
  return encodeURIComponent(value).replaceAll('%3A', ':');
}

import { HttpClient } from '@angular/common/http';
import { inject, Injectable } from '@angular/core';
import { Observable } from 'rxjs';

import { AppConfigService } from '../../../config/app-config.service';
import { pathSegment } from '../../../data/cloud/cloud-endpoints';
import { WITH_IDENTITY } from '../../../data/cloud/identity-marker';

/** The cloud service's request that delivers a message to entries through the result page. */
@Injectable({ providedIn: 'root' })
export class MessagesBackendService {
  private readonly http = inject(HttpClient);
  private readonly config = inject(AppConfigService);

  sendMessageToEntry(
    slug: string,
    tournamentId: string,
    stageId: string,
    entryIds: readonly string[],
    title: string,
    message: string,
  ): Observable<unknown> {
    return this.post(tournamentId, { slug, tournamentId, stageId, entryIds, title, message });
  }

  sendMessageToAll(slug: string, tournamentId: string, stageId: string, title: string, message: string): Observable<unknown> {
    return this.post(tournamentId, { slug, title, message, tournamentId, stageId });
  }

  private post(tournamentId: string, body: object): Observable<unknown> {
    // The id is a path segment: a "/" or "?" in it must not change the address.
    const address = `${this.config.getBackendUrl()}/tournaments/${pathSegment(tournamentId)}/message`;
    return this.http.post(address, body, { headers: WITH_IDENTITY });
  }
}

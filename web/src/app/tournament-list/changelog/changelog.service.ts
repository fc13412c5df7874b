import { HttpClient } from '@angular/common/http';
import { inject, Injectable } from '@angular/core';
import { Observable } from 'rxjs';

import { CloudEndpoints } from '../../../data/cloud/cloud-endpoints';
import { ChangelogVersion } from './changelog-version';

/** The changelog of the cloud service, read without identity. */
@Injectable({ providedIn: 'root' })
export class ChangelogService {
  private readonly http = inject(HttpClient);
  private readonly endpoints = inject(CloudEndpoints);

  versions(): Observable<ChangelogVersion[]> {
    return this.http.get<ChangelogVersion[]>(`${this.endpoints.backendUrl()}/changelog`);
  }
}

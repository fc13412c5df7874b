import { HttpClient } from '@angular/common/http';
import { inject, Injectable } from '@angular/core';
import { Observable } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import { pathSegment } from '../../data/cloud/cloud-endpoints';
import { WITH_IDENTITY } from '../../data/cloud/identity-marker';

/** Membership of the signed-in user in an organisation's group. */
@Injectable({ providedIn: 'root' })
export class OrganizationBackend {
  private readonly http = inject(HttpClient);
  private readonly config = inject(AppConfigService);

  join(group: string): Observable<unknown> {
    return this.http.put(this.groupPath(group), {}, { headers: WITH_IDENTITY });
  }

  leave(group: string): Observable<unknown> {
    return this.http.delete(this.groupPath(group), { headers: WITH_IDENTITY });
  }

  private groupPath(group: string): string {
    return `${this.config.getBackendUrl()}/users/me/groups/${pathSegment(group)}`;
  }
}

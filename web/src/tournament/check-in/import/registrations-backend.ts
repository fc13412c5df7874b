import { HttpClient } from '@angular/common/http';
import { inject, Injectable } from '@angular/core';
import { firstValueFrom } from 'rxjs';

import { AppConfigService } from '../../../config/app-config.service';
import { pathSegment } from '../../../data/cloud/cloud-endpoints';
import { participantsOf, type RegistrationGroup, registrationGroups } from './registration-reply';

/** The club registration service: the checked-in teams of a tournament, asked without identity. */
@Injectable({ providedIn: 'root' })
export class RegistrationsBackend {
  private readonly http = inject(HttpClient);
  private readonly config = inject(AppConfigService);

  /** Fails when the service is not configured, cannot be reached or answers anything but a list of participants. */
  async getRegistrations(tournamentId: string): Promise<RegistrationGroup[]> {
    const base = this.config.getRegistrationApiUrl();
    if (!base) throw new Error('No registration service configured');
    const debug = this.config.isDevMode() ? '?debug=true' : '';
    const reply = await firstValueFrom(this.http.get<unknown>(`${base}/tournaments/${pathSegment(tournamentId)}/teams/checked-in${debug}`));
    return registrationGroups(participantsOf(reply));
  }
}

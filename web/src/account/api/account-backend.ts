import { HttpClient } from '@angular/common/http';
import { inject, Injectable } from '@angular/core';
import { Observable } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import { pathSegment } from '../../data/cloud/cloud-endpoints';
import { WITH_IDENTITY } from '../../data/cloud/identity-marker';

/** An API token as listed: only the beginning of the secret is known. */
export interface ApiToken {
  _id: string;
  name: string;
  prefix: string;
}

/** The token as just created: the whole secret, answered this once. */
export interface CreatedApiToken extends ApiToken {
  token: string;
}

export interface Webhook {
  _id: string;
  name: string;
  url: string;
  disabled: boolean;
}

export interface NewWebhook {
  name: string;
  url: string;
  authToken?: string;
}

/** The cloud service's requests for the account's API tokens and webhooks. */
@Injectable({ providedIn: 'root' })
export class AccountBackend {
  private readonly http = inject(HttpClient);
  private readonly config = inject(AppConfigService);

  listApiTokens(userId: string): Observable<ApiToken[]> {
    return this.http.get<ApiToken[]>(`${this.userBase(userId)}/api-token`, { headers: WITH_IDENTITY });
  }

  createApiToken(userId: string, name: string): Observable<CreatedApiToken> {
    return this.http.post<CreatedApiToken>(`${this.userBase(userId)}/api-token`, { name }, { headers: WITH_IDENTITY });
  }

  deleteToken(userId: string, tokenId: string): Observable<unknown> {
    return this.http.delete(`${this.userBase(userId)}/api-token/${pathSegment(tokenId)}`, { headers: WITH_IDENTITY });
  }

  listWebhooks(userId: string): Observable<Webhook[]> {
    return this.http.get<Webhook[]>(`${this.userBase(userId)}/webhooks`, { headers: WITH_IDENTITY });
  }

  createWebhook(userId: string, webhook: NewWebhook): Observable<unknown> {
    return this.http.post(`${this.userBase(userId)}/webhooks`, webhook, { headers: WITH_IDENTITY });
  }

  deleteWebhook(userId: string, webhookId: string): Observable<unknown> {
    return this.http.delete(this.webhookPath(userId, webhookId), { headers: WITH_IDENTITY });
  }

  enableWebhook(userId: string, webhookId: string): Observable<unknown> {
    return this.http.post(`${this.webhookPath(userId, webhookId)}/enable`, {}, { headers: WITH_IDENTITY });
  }

  getLogs(userId: string, webhookId: string): Observable<string[]> {
    return this.http.get<string[]>(`${this.webhookPath(userId, webhookId)}/logs`, { headers: WITH_IDENTITY });
  }

  private userBase(userId: string): string {
    return `${this.config.getBackendUrl()}/${pathSegment(this.config.getSport())}/user/${pathSegment(userId)}`;
  }

  private webhookPath(userId: string, webhookId: string): string {
    return `${this.userBase(userId)}/webhooks/${pathSegment(webhookId)}`;
  }
}

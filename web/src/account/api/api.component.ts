import { Dialog } from '@angular/cdk/dialog';
import type { ComponentType } from '@angular/cdk/portal';
import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { catchError, firstValueFrom, of, Subject, switchMap, type Observable } from 'rxjs';

import { openExternalUrl } from '../../desktop/external-url';
import { AuthenticationService } from '../../identity/authentication.service';
import { CounterHeadlineComponent } from '../../ui-kit/badges/counter-headline.component';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { MarkdownComponent } from '../../ui-kit/content/markdown.component';
import { openConfirmationDialog } from '../../ui-kit/dialogs/confirmation-dialog.component';
import { CardComponent } from '../../ui-kit/layout/card.component';
import { AccountBackend, type ApiToken, type Webhook } from './account-backend';
import { AddApiTokenDialogComponent } from './add-api-token-dialog.component';
import { AddWebhookDialogComponent } from './add-webhook-dialog.component';
import { API_DOCUMENTATION_URL } from './api-documentation';
import { ShowWebhookErrorsDialogComponent } from './show-webhook-errors-dialog.component';

/** The account's API tokens and webhooks. */
@Component({
  selector: 'app-api',
  imports: [ButtonComponent, CardComponent, CounterHeadlineComponent, IconButtonComponent, MarkdownComponent, TranslatePipe],
  templateUrl: './api.component.html',
  styleUrl: './api.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ApiComponent {
  private readonly backend = inject(AccountBackend);
  private readonly dialog = inject(Dialog);
  private readonly authentication = inject(AuthenticationService);
  private readonly reread = new Subject<void>();

  protected readonly tokens = signal<ApiToken[]>([]);
  protected readonly webhooks = signal<Webhook[]>([]);
  protected readonly someDisabled = computed(() => this.webhooks().some((webhook) => webhook.disabled));

  constructor() {
    this.authentication.user$.pipe(takeUntilDestroyed()).subscribe(() => this.reread.next());
    this.reread
      .pipe(
        switchMap(() => this.listed((userId) => this.backend.listApiTokens(userId), this.tokens())),
        takeUntilDestroyed(),
      )
      .subscribe((tokens) => this.tokens.set(tokens));
    this.reread
      .pipe(
        switchMap(() => this.listed((userId) => this.backend.listWebhooks(userId), this.webhooks())),
        takeUntilDestroyed(),
      )
      .subscribe((webhooks) => this.webhooks.set(webhooks));
    this.reread.next();
  }

  protected openDocumentation(): void {
    void openExternalUrl(API_DOCUMENTATION_URL);
  }

  protected async addToken(): Promise<void> {
    await this.afterDialog(AddApiTokenDialogComponent);
  }

  protected async addWebhook(): Promise<void> {
    await this.afterDialog(AddWebhookDialogComponent);
  }

  protected async deleteToken(token: ApiToken): Promise<void> {
    await this.confirmedDelete(
      {
        headline: 'ACCOUNT-DIALOG_HEADLINE-DELETE_API_TOKEN',
        message: 'ACCOUNT-DIALOG_MESSAGE-DELETE_API_TOKEN',
        mainButtonLabel: 'ACCOUNT-DIALOG_BTN-DELETE_API_TOKEN',
      },
      token.name,
      (userId) => this.backend.deleteToken(userId, token._id),
    );
  }

  protected async deleteWebhook(webhook: Webhook): Promise<void> {
    await this.confirmedDelete(
      {
        headline: 'ACCOUNT-DIALOG_HEADLINE-DELETE_WEBHOOK',
        message: 'ACCOUNT-DIALOG_MESSAGE-DELETE_WEBHOOK',
        mainButtonLabel: 'ACCOUNT-DIALOG_BTN-DELETE_WEBHOOK',
      },
      webhook.name,
      (userId) => this.backend.deleteWebhook(userId, webhook._id),
    );
  }

  protected async enable(webhook: Webhook): Promise<void> {
    const userId = this.userId();
    if (!userId) return;
    await firstValueFrom(this.backend.enableWebhook(userId, webhook._id).pipe(catchError(() => of(undefined))));
    this.reread.next();
  }

  protected showLogs(webhook: Webhook): void {
    const userId = this.userId();
    if (userId) this.dialog.open(ShowWebhookErrorsDialogComponent, { data: { userId, webhookId: webhook._id } });
  }

  private userId(): string | undefined {
    return this.authentication.user()?._id;
  }

  /** The list of the signed-in user; none without one; a failed request keeps the list as it was. */
  private listed<T>(request: (userId: string) => Observable<T[]>, current: T[]): Observable<T[]> {
    const userId = this.userId();
    return userId ? request(userId).pipe(catchError(() => of(current))) : of([]);
  }

  private async afterDialog(component: ComponentType<unknown>): Promise<void> {
    const userId = this.userId();
    if (!userId) return;
    await firstValueFrom(this.dialog.open(component, { data: { userId } }).closed);
    this.reread.next();
  }

  private async confirmedDelete(
    texts: { headline: string; message: string; mainButtonLabel: string },
    name: string,
    request: (userId: string) => Observable<unknown>,
  ): Promise<void> {
    const confirmed = await firstValueFrom(
      openConfirmationDialog(this.dialog, { ...texts, headlineParams: { name }, messageParams: { name } }).closed,
    );
    const userId = this.userId();
    if (confirmed === true && userId) await firstValueFrom(request(userId).pipe(catchError(() => of(undefined))));
    this.reread.next();
  }
}

import { Dialog } from '@angular/cdk/dialog';
import type { ComponentType } from '@angular/cdk/portal';
import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';
import { TranslatePipe, TranslateService } from '@ngx-translate/core';
import { firstValueFrom, type Observable } from 'rxjs';

import { ThemeImageComponent } from '../../app/theme/theme-image.component';
import type { OrganizationConfig } from '../../config/app-config';
import { AppConfigService } from '../../config/app-config.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { AuthenticationService } from '../../identity/authentication.service';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { MarkdownComponent } from '../../ui-kit/content/markdown.component';
import { CardComponent } from '../../ui-kit/layout/card.component';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { JoinOrganizationDialogComponent } from './join-organization-dialog.component';
import { LeaveOrganizationDialogComponent } from './leave-organization-dialog.component';
import { OrganizationBackend } from './organization-backend';

/** The organisations whose player databases the account may use, joined and left here. */
@Component({
  selector: 'app-organizations',
  imports: [ButtonComponent, CardComponent, MarkdownComponent, ThemeImageComponent, TranslatePipe],
  template: `
    <h2>{{ 'ACCOUNT-ORGANIZATIONS-HEADLINE' | translate }}</h2>
    <p class="description">{{ 'ACCOUNT-ORGANIZATIONS-DESCRIPTION' | translate }}</p>
    @for (organization of organizations; track organization.id) {
      <qor-card class="organization" [attr.data-organization]="organization.id">
        <div class="row">
          <qor-theme-image class="logo" [imageId]="organization.logoImageId" [alt]="organization.shortName + ' logo'" />
          <span class="name">{{ organization.longName }}</span>
          @if (isMember(organization)) {
            <span class="member tag">{{ 'ACCOUNT-ORGANIZATIONS-MEMBER' | translate }}</span>
            <qor-button class="leave" label="ACCOUNT-ORGANIZATIONS-LEAVE" [disabled]="running().has(organization.id)" (click)="leave(organization)" />
          } @else {
            <qor-button class="join" appearance="primary" color="primary" label="ACCOUNT-ORGANIZATIONS-JOIN" [disabled]="running().has(organization.id)" (click)="join(organization)" />
          }
        </div>
      </qor-card>
    }
    <qor-markdown class="other" text="ACCOUNT-ORGANIZATIONS-ADD_OTHER_DATABASES" />
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      gap: 16px;
      width: 568px;
    }

    .row {
      display: flex;
      align-items: center;
      gap: 16px;
    }

    .logo {
      width: 48px;
      height: 48px;
    }

    .name {
      flex: 1;
      font-weight: 500;
    }

    .tag {
      padding: 2px 8px;
      border-radius: 4px;
      background: var(--accent-primary-light, var(--background-bg-default));
      font-size: 12px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class OrganizationsComponent {
  private readonly log = LoggerFactory.get('OrganizationsComponent');
  private readonly dialog = inject(Dialog);
  private readonly backend = inject(OrganizationBackend);
  private readonly authentication = inject(AuthenticationService);
  private readonly toasts = inject(ToastService);
  private readonly translate = inject(TranslateService);
  protected readonly organizations = inject(AppConfigService).getOrganizations();
  private readonly groups = computed(() => this.authentication.user()?.groups ?? []);
  protected readonly running = signal<ReadonlySet<string>>(new Set());

  protected isMember(organization: OrganizationConfig): boolean {
    return this.groups().includes(organization.group);
  }

  protected join(organization: OrganizationConfig): Promise<void> {
    return this.change(organization, JoinOrganizationDialogComponent, () => this.backend.join(organization.group), 'ACCOUNT-SNACKBAR-ORGANIZATION_JOINED', 'join');
  }

  protected leave(organization: OrganizationConfig): Promise<void> {
    return this.change(organization, LeaveOrganizationDialogComponent, () => this.backend.leave(organization.group), 'ACCOUNT-SNACKBAR-ORGANIZATION_LEFT', 'leave');
  }

  private async change(
    organization: OrganizationConfig,
    component: ComponentType<unknown>,
    request: () => Observable<unknown>,
    successKey: string,
    verb: string,
  ): Promise<void> {
    const confirmed = await firstValueFrom(
      this.dialog.open<boolean>(component, { data: organization, panelClass: 'qor', backdropClass: ['qor', 'qor-dialog-backdrop'] }).closed,
    );
    if (confirmed !== true) return;
    this.mark(organization.id, true);
    try {
      await firstValueFrom(request());
      // The new groups take effect at once: the membership shown and the player database that comes with it.
      await this.authentication.refreshUser();
      this.toasts.toast(successKey, { name: organization.shortName });
    } catch (error) {
      this.log.error(`Failed to ${verb} ${organization.id}`, error);
      this.toasts.errToast(this.translate.instant('ACCOUNT-SNACKBAR-ORGANIZATION_ERROR', { name: organization.shortName }) as string);
    } finally {
      this.mark(organization.id, false);
    }
  }

  private mark(id: string, running: boolean): void {
    const next = new Set(this.running());
    if (running) next.add(id);
    else next.delete(id);
    this.running.set(next);
  }
}

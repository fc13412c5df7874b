import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { Router, RouterOutlet } from '@angular/router';

import { HeaderComponent } from '../app/shell/header.component';
import type { HeaderNavItem } from '../app/shell/header-nav-item';
import { SidebarItemComponent } from '../app/shell/sidebar-item.component';
import { SidebarComponent } from '../app/shell/sidebar.component';
import { AppConfigService } from '../config/app-config.service';

/** The frame of the account pages: the application sidebar, the header with the pages' navigation, the page. */
@Component({
  selector: 'app-account',
  imports: [HeaderComponent, RouterOutlet, SidebarComponent, SidebarItemComponent],
  template: `
    <app-sidebar (logoClicked)="navigate('/')">
      <app-sidebar-item class="sidebar-item" icon="trophy" [active]="false" (click)="navigate('/list')" />
      <app-sidebar-item class="sidebar-item" icon="badge" [active]="false" (click)="navigate('/player-db')" />
      <app-sidebar-item class="sidebar-bottom-item" icon="tune" [active]="true" />
      <qor-header headline="ACCOUNT-HEADER-SETTINGS" [navItems]="navItems">
        <div class="page"><router-outlet /></div>
      </qor-header>
    </app-sidebar>
  `,
  styles: `
    .page {
      display: flex;
      justify-content: center;
      padding: 24px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class AccountComponent {
  private readonly router = inject(Router);
  protected readonly navItems: readonly HeaderNavItem[] = [
    { label: 'ACCOUNT-NAV-ACCOUNT_INFO', link: '/account/info' },
    { label: 'ACCOUNT-NAV-RESULTS_PAGE', link: '/account/results-page' },
    { label: 'ACCOUNT-NAV-PREFERENCES', link: '/account/preferences' },
    { label: 'ACCOUNT-NAV-ORGANIZATIONS', link: '/account/organizations', hidden: inject(AppConfigService).getOrganizations().length === 0 },
    { label: 'ACCOUNT-NAV-API', link: '/account/api' },
  ];

  protected navigate(path: string): void {
    void this.router.navigateByUrl(path);
  }
}

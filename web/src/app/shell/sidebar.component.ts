import { CdkMenu, CdkMenuItem, CdkMenuTrigger } from '@angular/cdk/menu';
import { ConnectedPosition } from '@angular/cdk/overlay';
import { ChangeDetectionStrategy, Component, computed, inject, output } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { AppConfigService } from '../../config/app-config.service';
import { AuthenticationService } from '../../identity/authentication.service';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { TooltipDirective } from '../../ui-kit/directives/tooltip.directive';
import { QOR_ERROR_REPORT_HANDLER } from '../errors/error-report-handler';
import { ThemeImageComponent } from '../theme/theme-image.component';
import { GravatarIconComponent } from './gravatar-icon.component';
import { SidebarItemComponent } from './sidebar-item.component';
import { ZvLogoComponent } from './zv-logo.component';

// The user menu opens above the avatar, its left edges aligned.
const USER_MENU_POSITIONS: ConnectedPosition[] = [
  { originX: 'start', originY: 'top', overlayX: 'start', overlayY: 'bottom', offsetY: -8 },
];

/** The application's dark side drawer beside the page: logo, the page's items, error report and the user. */
@Component({
  selector: 'app-sidebar',
  imports: [
    CdkMenu,
    CdkMenuItem,
    CdkMenuTrigger,
    GravatarIconComponent,
    IconComponent,
    SidebarItemComponent,
    ThemeImageComponent,
    TooltipDirective,
    TranslatePipe,
    ZvLogoComponent,
  ],
  templateUrl: './sidebar.component.html',
  styleUrl: './sidebar.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SidebarComponent {
  readonly logoClicked = output<void>();

  private readonly config = inject(AppConfigService);
  protected readonly auth = inject(AuthenticationService);
  // Unbound until the window offers an error report: then there is no button that does nothing.
  protected readonly errorReport = inject(QOR_ERROR_REPORT_HANDLER, { optional: true });
  protected readonly wordMark = this.config.getSport() === 'table_soccer';
  protected readonly appName = this.config.getAppName();
  protected readonly email = computed(() => this.auth.user()?.email ?? '');
  protected readonly userMenuPositions = USER_MENU_POSITIONS;
}

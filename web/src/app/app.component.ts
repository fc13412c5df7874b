import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { NavigationEnd, NavigationError, Router, RouterOutlet } from '@angular/router';
import { TranslateService } from '@ngx-translate/core';
import { filter } from 'rxjs';

import { AppConfigService } from '../config/app-config.service';
import { setUpLanguages } from '../config/translations';
import { AppUpdateBannerComponent } from '../desktop/app-update-banner.component';
import { AppUpdateService } from '../desktop/app-update.service';

/** The root of every window: the update banner above the routed page. */
@Component({
  selector: 'app-root',
  imports: [AppUpdateBannerComponent, RouterOutlet],
  template: '<app-update-banner /><router-outlet />',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class AppComponent {
  constructor() {
    setUpLanguages(inject(TranslateService), inject(AppConfigService).getSupportedLanguages());

    const updates = inject(AppUpdateService);
    // Also after a failed first navigation, so a page that cannot load does not leave the start screen up.
    inject(Router)
      .events.pipe(
        filter((event) => event instanceof NavigationEnd || event instanceof NavigationError),
        takeUntilDestroyed(),
      )
      .subscribe(() => requestAnimationFrame(() => updates.removeSplashScreen()));
  }
}

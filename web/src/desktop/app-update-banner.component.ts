import { ChangeDetectionStrategy, Component, inject } from '@angular/core';

import { SnackBarComponent } from '../ui-kit/snack-bar/snack-bar.component';
import { AppUpdateService } from './app-update.service';

/** The update notice above every page: one snack bar while an update downloads or is ready. */
@Component({
  selector: 'app-update-banner',
  imports: [SnackBarComponent],
  template: `
    @if (updates.updateDownloading()) {
      <qor-snack-bar
        icon="downloading"
        headline="COMMON-UPDATE_BANNER-DOWNLOADING"
        secondaryAction="COMMON-UPDATE_BANNER-DISMISS"
        (secondaryActionClick)="updates.dismissBanner()"
      />
    } @else if (updates.updateAvailable()) {
      <qor-snack-bar
        icon="published_with_changes"
        headline="COMMON-UPDATE_BANNER-READY"
        primaryAction="COMMON-UPDATE_BANNER-RELOAD"
        secondaryAction="COMMON-UPDATE_BANNER-DISMISS"
        (primaryActionClick)="updates.activateUpdate()"
        (secondaryActionClick)="updates.dismissBanner()"
      />
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class AppUpdateBannerComponent {
  protected readonly updates = inject(AppUpdateService);
}

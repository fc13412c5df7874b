import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { Router } from '@angular/router';
import { filter } from 'rxjs';

import { TabMasterElectionService } from '../../data/tabs/tab-master-election.service';
import { ButtonComponent } from '../../ui-kit/buttons';
import { MarkdownComponent } from '../../ui-kit/content';
import { CardComponent } from '../../ui-kit/layout';
import { ThemeImageComponent } from '../theme/theme-image.component';

/** Where a tab that is not the main tab waits; it goes to the start page as soon as it is elected. */
@Component({
  selector: 'app-not-main-tab',
  imports: [ButtonComponent, CardComponent, MarkdownComponent, ThemeImageComponent],
  template: `
    <qor-theme-image class="logo" imageId="logoSmall" limit="width" />
    <qor-card>
      <qor-markdown text="COMMON-NOT_MAIN_TAB" />
      <qor-button appearance="primary" color="primary" size="large" label="COMMON-RELOAD" (click)="goToStart()" />
    </qor-card>
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      align-items: center;
      justify-content: center;
      gap: 24px;
      min-height: 100vh;
      padding: 24px;
      box-sizing: border-box;
    }

    .logo {
      width: 40px;
    }

    qor-card {
      width: 100%;
      max-width: 470px;
      padding: 48px;
    }

    qor-button {
      margin-top: 24px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class NotMainTabComponent {
  private readonly router = inject(Router);

  constructor() {
    inject(TabMasterElectionService)
      .isMain$.pipe(
        filter((isMain) => isMain === true),
        takeUntilDestroyed(),
      )
      .subscribe(() => this.goToStart());
  }

  protected goToStart(): void {
    void this.router.navigateByUrl('/');
  }
}

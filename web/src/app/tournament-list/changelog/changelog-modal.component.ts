import { DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { catchError, of } from 'rxjs';

import { IconButtonComponent } from '../../../ui-kit/buttons/icon-button.component';
import { IconComponent } from '../../../ui-kit/buttons/icon.component';
import { MarkdownComponent } from '../../../ui-kit/content/markdown.component';
import { DialogComponent } from '../../../ui-kit/dialogs/dialog.component';
import { IsVisibleDirective } from '../is-visible.directive';
import { ChangelogCarouselComponent } from './changelog-carousel.component';
import { ChangelogSectionComponent } from './changelog-section.component';
import { ChangelogVersion } from './changelog-version';
import { ChangelogService } from './changelog.service';
import { pictureVersion } from './picture-version';

/** The versions with their changes on the right, the pictures of the version in view on the left. */
@Component({
  selector: 'qor-changelog-modal',
  imports: [
    ChangelogCarouselComponent,
    ChangelogSectionComponent,
    DialogComponent,
    IconButtonComponent,
    IconComponent,
    IsVisibleDirective,
    MarkdownComponent,
    TranslatePipe,
  ],
  template: `
    <qor-dialog>
      <div class="columns">
        <div class="pictures">
          @if (shownVersion(); as version) {
            <qor-changelog-carousel [images]="version.images ?? []" [version]="version.name" basePath="" />
          } @else {
            <img class="empty-state" src="img/changelog-empty-state.jpg" alt="Brackora Alpha" />
          }
        </div>
        <div class="versions">
          <div class="head">
            <h2>{{ 'TOURNAMENT_LIST-CHANGELOG_TITLE' | translate }}</h2>
            <qor-icon-button class="close" icon="close" size="medium" (click)="dialogRef.close()" />
          </div>
          @for (version of versions(); track version.name; let index = $index) {
            <section class="version">
              <h3>
                <span qorIsVisible (isVisible)="headingVisible(index)"></span>
                Version {{ version.name }}
              </h3>
              <div class="date">{{ version.date }}</div>
              @if (version.infos) {
                <div class="infos">
                  <qor-icon icon="info" />
                  <div>
                    <strong>{{ 'TOURNAMENT_LIST-CHANGELOG_INFOS' | translate }}</strong>
                    <qor-markdown [text]="version.infos" [doTranslate]="false" />
                  </div>
                </div>
              }
              @if (version.newFeatures?.length) {
                <qor-changelog-section type="new" [items]="version.newFeatures!" />
              }
              @if (version.improvements?.length) {
                <qor-changelog-section type="impr" [items]="version.improvements!" />
              }
              @if (version.bugs?.length) {
                <qor-changelog-section type="bugs" [items]="version.bugs!" />
              }
            </section>
          }
        </div>
      </div>
    </qor-dialog>
  `,
  styles: `
    qor-dialog {
      width: 820px;
      height: 492px;
      overflow: hidden;
    }

    .columns {
      display: flex;
      height: 492px;
    }

    .pictures {
      flex: 0 0 277px;
      overflow: hidden;
      border-radius: 8px 0 0 8px;
    }

    .empty-state {
      width: 100%;
      height: 100%;
      object-fit: cover;
    }

    .versions {
      flex: 1;
      overflow-y: auto;
      padding: 0 24px 24px;
    }

    .head {
      position: sticky;
      top: 0;
      display: flex;
      align-items: center;
      justify-content: space-between;
      padding: 16px 0 8px;
      background: var(--background-bg-cards);
    }

    h2,
    h3 {
      margin: 0;
    }

    .version {
      padding: 16px 0;
      border-bottom: 1px solid var(--foreground-fg-lines);
    }

    .date {
      color: var(--foreground-fg-muted);
    }

    .infos {
      display: flex;
      gap: 8px;
      margin-top: 12px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ChangelogModalComponent {
  protected readonly dialogRef = inject(DialogRef);
  protected readonly versions = toSignal(
    inject(ChangelogService)
      .versions()
      .pipe(catchError(() => of([] as ChangelogVersion[]))),
    { initialValue: [] as ChangelogVersion[] },
  );
  protected readonly shownVersion = signal<ChangelogVersion | undefined>(undefined);

  protected headingVisible(index: number): void {
    this.shownVersion.update((current) => pictureVersion(this.versions(), index, current) as ChangelogVersion | undefined);
  }
}

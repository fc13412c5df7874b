import { ChangeDetectionStrategy, Component, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import type { DisciplineSummary } from '../../engine/records/tournament-meta';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { CircleModeIconComponent } from '../../ui-kit/modes/circle-mode-icon.component';
import { disciplineDisplayName } from '../../ui-kit/presentation/discipline-display-name';
import { ThemeImageComponent } from '../theme/theme-image.component';

/** What a tournament plays: the challenger series, the number of disciplines, or each discipline with its modes. */
@Component({
  selector: 'qor-discipline-summary',
  imports: [CircleModeIconComponent, IconComponent, ThemeImageComponent, TranslatePipe],
  template: `
    @if (seriesFormat() === 'orvl-challenger') {
      <div class="line">
        <qor-theme-image class="series" imageId="orvl" alt="ORVL" />
        <span>ORVL-Challenger</span>
      </div>
    } @else if (disciplines().length === 0) {
      <div class="line muted">
        <qor-icon icon="info" />
        <span>{{ 'COMMON-NO_DISCIPLINES' | translate }}</span>
      </div>
    } @else if (compressed() && disciplines().length > 1) {
      <div class="line">
        <qor-icon icon="trophy" />
        <span>{{ 'COMMON-NUM-DISCIPLINES' | translate: { num: disciplines().length } }}</span>
      </div>
    } @else {
      @for (discipline of disciplines(); track discipline._id) {
        <div class="line">
          <span class="modes">
            @for (mode of discipline.modes; track $index) {
              <qor-circle-mode-icon [modeName]="mode" [size]="18" [borderSize]="1" [style.z-index]="99 - $index" />
            }
          </span>
          <span class="name">{{
            disciplines().length === 1 ? ('COMMON-MODES-' + discipline.modes[0] | translate) : displayName(discipline)
          }}</span>
        </div>
      }
    }
  `,
  styles: `
    .line {
      display: flex;
      align-items: center;
      gap: 6px;
      min-height: 22px;
    }

    .muted {
      color: var(--foreground-fg-muted);
    }

    .modes {
      display: inline-flex;
    }

    .modes qor-circle-mode-icon + qor-circle-mode-icon {
      margin-left: -6px;
    }

    .series {
      height: 18px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DisciplineSummaryComponent {
  readonly disciplines = input.required<readonly DisciplineSummary[]>();
  readonly compressed = input(false);
  readonly seriesFormat = input.required<string | null | undefined>();

  protected displayName(discipline: DisciplineSummary): string {
    return disciplineDisplayName(discipline);
  }
}

import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { IconComponent } from '../../../ui-kit/buttons/icon.component';
import { MarkdownComponent } from '../../../ui-kit/content/markdown.component';
import { ChangelogItem } from './changelog-version';

export type ChangelogSectionType = 'new' | 'impr' | 'bugs';

const SECTIONS: Record<ChangelogSectionType, { icon: string; title: string }> = {
  new: { icon: 'star_border', title: 'TOURNAMENT_LIST-CHANGELOG_NEW' },
  impr: { icon: 'keyboard_double_arrow_up', title: 'TOURNAMENT_LIST-CHANGELOG_IMPROVEMENTS' },
  bugs: { icon: 'bug_report', title: 'TOURNAMENT_LIST-CHANGELOG_BUGS' },
};

/** One list of a version's changes: each item's Markdown as written, else its summary. */
@Component({
  selector: 'qor-changelog-section',
  imports: [IconComponent, MarkdownComponent, TranslatePipe],
  template: `
    <h4 [class]="type()"><qor-icon [icon]="section().icon" /> {{ section().title | translate }}</h4>
    <ul>
      @for (item of items(); track $index) {
        <li>
          @if (item.descriptionMarkdown) {
            <qor-markdown [text]="item.descriptionMarkdown" [doTranslate]="false" />
          } @else {
            {{ item.internalSummary }}
          }
        </li>
      }
    </ul>
  `,
  styles: `
    h4 {
      display: flex;
      align-items: center;
      gap: 6px;
      margin: 12px 0 4px;
    }

    ul {
      margin: 0;
      padding-left: 20px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ChangelogSectionComponent {
  readonly type = input.required<ChangelogSectionType>();
  readonly items = input.required<readonly ChangelogItem[]>();

  protected readonly section = computed(() => SECTIONS[this.type()]);
}

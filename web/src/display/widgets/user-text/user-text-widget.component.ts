import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';

import type { DisplayWidget } from '../../../config/display/qor-display-config';
import { MarkdownComponent } from '../../../ui-kit/content/markdown.component';
import { resolveWidgetOptions } from '../resolve-widget-options';
import type { WidgetControlValues } from '../widget-definition';
import { USER_TEXT_WIDGET } from '../widget-definitions';
import { userTextMarkdown } from './user-text-markdown';

/** The text the displays page sets for every screen, as Markdown that is shown, never translated. */
@Component({
  selector: 'display-app-user-text-widget',
  imports: [MarkdownComponent],
  template: `
    <qor-markdown
      class="user-text"
      [text]="markdown()"
      [doTranslate]="false"
      [dataImagesOnly]="true"
      [style.font-size.px]="options()['fontSize']"
      [style.text-align]="options()['align']"
      [style.column-count]="options()['columnCount']"
    />
  `,
  styles: `
    :host {
      display: block;
      height: 100%;
      overflow: hidden;
      color: var(--color-external-text);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class UserTextWidgetComponent {
  readonly config = input.required<DisplayWidget>();
  readonly displayWidgetControlValues = input<WidgetControlValues>();

  protected readonly options = computed(
    () => resolveWidgetOptions(USER_TEXT_WIDGET, this.config(), this.displayWidgetControlValues()).options,
  );
  protected readonly markdown = computed(() => userTextMarkdown(String(this.options()['globalUserText'] ?? '')));
}

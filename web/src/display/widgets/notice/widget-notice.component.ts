import { ChangeDetectionStrategy, Component, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

/** What a cell shows for a widget type this window does not draw: one line naming the type. */
@Component({
  selector: 'display-app-widget-notice',
  imports: [TranslatePipe],
  template: `{{ 'DISPLAY-WIDGET_NOTICE-UNKNOWN_TYPE' | translate: { type: type() } }}`,
  styles: `
    :host {
      display: block;
      overflow: hidden;
      white-space: nowrap;
      text-overflow: ellipsis;
      font-size: 14px;
      color: var(--color-external-disabled-text);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class WidgetNoticeComponent {
  readonly type = input.required<string>();
}

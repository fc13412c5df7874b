import { ChangeDetectionStrategy, Component, input } from '@angular/core';

import type { EntryId } from '../../engine';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { AppEntryNameComponent } from '../entry-name/entry-name.component';

/** An entry row to drag between lists: handle, name and, where given, its seed number. */
@Component({
  selector: 'app-dragable-entry-list-item',
  imports: [AppEntryNameComponent, IconComponent],
  template: `
    <qor-icon class="handle" icon="drag_indicator" />
    <app-entry-name class="name" [entryId]="entryId()" [interactive]="false" />
    @if (seedNumber(); as seed) {
      <span class="seed">#{{ seed }}</span>
    }
  `,
  styles: `
    :host {
      display: flex;
      align-items: center;
      gap: 8px;
      min-height: 40px;
      padding: 0 12px 0 4px;
      border-bottom: 1px solid var(--foreground-fg-lines);
      background: var(--background-bg-card, #fff);
      cursor: grab;
    }
    .name {
      flex: 1;
      min-width: 0;
    }
    .seed {
      opacity: 0.7;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DragableEntryListItemComponent {
  readonly entryId = input.required<EntryId>();
  readonly seedNumber = input<number>();
}

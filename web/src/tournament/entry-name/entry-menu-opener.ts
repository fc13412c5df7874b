import { inject, Injectable } from '@angular/core';

import { ContextMenuService } from '../../ui-kit/context-menu/context-menu.service';
import type { EntryMenuData } from './entry-menu-data';
import { EntryNameContextMenuComponent } from './entry-name-context-menu.component';

/** Opens an entry's menu at the pointer. */
@Injectable({ providedIn: 'root' })
export class EntryMenuOpener {
  private readonly contextMenu = inject(ContextMenuService);

  open(event: MouseEvent, data: EntryMenuData): void {
    this.contextMenu.openFromEvent(event, { component: EntryNameContextMenuComponent, data });
  }
}

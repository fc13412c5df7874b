import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { QOR_CONTEXT_MENU_DATA } from '../../ui-kit/context-menu/context-menu-data';
import { ContextMenuService } from '../../ui-kit/context-menu/context-menu.service';
import { entryText } from '../../ui-kit/tournament/entry-names';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import { ColorSelectorComponent } from '../shared/color-selector.component';
import { TournamentManagerAccess } from '../tournament-manager-access';
import { openEditEntryDialog } from './edit-entry-dialog.component';
import { openEntryFeePaymentsDialog } from './entry-fee-payments-dialog.component';
import type { EntryMenuData } from './entry-menu-data';
import { EntryMenuActions } from './entry-menu-actions';
import { EntryMenuItem, entryMenuItems } from './entry-menu-items';
import { openRemoveEntryDialog } from './remove-entry-dialog.component';

/** An entry's menu: pause, re-announce, mark, edit, payments, remove; it follows the live entry while open. */
@Component({
  selector: 'app-entry-name-context-menu',
  imports: [ColorSelectorComponent, IconButtonComponent, IconComponent, TranslatePipe],
  template: `
    <div class="qor-menu entry-menu">
      <div class="menu-header">
        <span class="title">{{ title() }}</span>
        <qor-icon-button class="close" icon="close" size="small" (click)="close()" />
      </div>
      @if (colorsOpen()) {
        <app-color-selector
          [selected]="entry()?.color ?? undefined"
          [showMarkOptions]="true"
          [initialPublic]="entry()?.colorPublic === true"
          [initialGlow]="entry()?.colorGlow === true"
          (colorSelected)="markWith($event)"
          (isPublicChange)="switchPublic($event)"
          (glowChange)="switchGlow($event)"
        />
      } @else {
        @for (item of items(); track item.id) {
          <button type="button" [class]="item.id" (click)="choose(item)">
            <qor-icon [icon]="item.icon" />
            <span>{{ item.label | translate }}</span>
            @if (item.id === 'unmark' && entry()?.color; as color) {
              <span class="swatch" [class]="'bg-modi-' + color" (click)="openColors($event)"></span>
            }
          </button>
        }
      }
    </div>
  `,
  styles: `
    .menu-header {
      display: flex;
      align-items: center;
      justify-content: space-between;
      gap: 16px;
      padding: 4px 4px 4px 12px;
      font-weight: 600;
    }

    .swatch {
      width: 14px;
      height: 14px;
      margin-left: auto;
      border-radius: 50%;
      cursor: pointer;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class EntryNameContextMenuComponent {
  protected readonly data = inject<EntryMenuData>(QOR_CONTEXT_MENU_DATA);
  private readonly contextMenu = inject(ContextMenuService);
  private readonly dialog = inject(Dialog);
  private readonly actions = new EntryMenuActions(inject(TournamentManagerAccess).manager);
  private readonly live = inject(EntryNameService).getEntriesSignalsFromIds(this.data.entryId);

  protected readonly entry = computed(() => this.live.entries()[0]?.data ?? null);
  protected readonly title = computed(() => {
    const named = this.live.entries()[0];
    return named ? entryText(named) : '';
  });
  protected readonly items = computed<EntryMenuItem[]>(() => {
    const entry = this.entry();
    return entryMenuItems({
      team: entry?.type === 'team',
      paused: entry?.paused === true,
      marked: Boolean(entry?.color),
      removed: this.data.removed,
      checkInMode: this.data.checkInMode,
      matchState: this.data.match?.state,
      reannouncements: this.data.numReannouncements,
      entryFeeEnabled: this.data.entryFeeEnabled,
      disciplineKnown: this.data.disciplineId !== undefined,
    });
  });

  /** The colour choice replaces the items; the menu stays open while flags are switched. */
  protected readonly colorsOpen = signal(false);
  private markPublic = false;
  private markGlow = false;

  protected openColors(event?: Event): void {
    event?.stopPropagation();
    const entry = this.entry();
    this.markPublic = entry?.colorPublic === true;
    this.markGlow = entry?.colorGlow === true;
    this.colorsOpen.set(true);
  }

  protected markWith(color: string): void {
    this.close();
    void this.actions.mark(this.data.entryId, color, this.markPublic, this.markGlow);
  }

  protected switchPublic(value: boolean): void {
    this.markPublic = value;
    const entry = this.entry();
    if (entry) void this.actions.switchFlags(entry, value, this.markGlow);
  }

  protected switchGlow(value: boolean): void {
    this.markGlow = value;
    const entry = this.entry();
    if (entry) void this.actions.switchFlags(entry, this.markPublic, value);
  }

  protected close(): void {
    this.contextMenu.close();
  }

  protected choose(item: EntryMenuItem): void {
    const { entryId, match, disciplineId } = this.data;
    if (item.id === 'mark') {
      this.openColors();
      return;
    }
    this.close();
    switch (item.id) {
      case 'view-payments':
        openEntryFeePaymentsDialog(this.dialog, [entryId]);
        return;
      case 'clear-reannouncement':
        if (match) void this.actions.clearReannouncements(entryId, match._id);
        return;
      case 'reannounce':
        if (match) void this.actions.reannounce(entryId, match._id);
        return;
      case 'pause-and-set-back':
        void this.actions.pause(entryId, true);
        return;
      case 'pause':
        void this.actions.pause(entryId);
        return;
      case 'unpause':
        void this.actions.unpause(entryId);
        return;
      case 'unmark':
        void this.actions.unmark(entryId);
        return;
      case 'edit':
        if (disciplineId) {
          openEditEntryDialog(this.dialog, { entryId, disciplineIds: [disciplineId], preRegistration: this.data.preRegistration });
        }
        return;
      case 'reactivate':
        void this.actions.reactivate(entryId, this.data.assignments);
        return;
      case 'deactivate': {
        const entry = this.entry();
        if (entry) openRemoveEntryDialog(this.dialog, entry);
        return;
      }
    }
  }
}

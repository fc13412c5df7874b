import { ChangeDetectionStrategy, Component, effect, ElementRef, inject, input, output } from '@angular/core';

import { IconComponent } from '../ui-kit/buttons/icon.component';
import { BucketOptionComponent } from './options/bucket-option.component';
import { CommandOptionComponent } from './options/command-option.component';
import { DbPlayerOptionComponent } from './options/db-player-option.component';
import { DisciplineOptionComponent } from './options/discipline-option.component';
import { PlayerNameOptionComponent } from './options/player-name-option.component';
import { PreRegistrationEntryOptionComponent } from './options/pre-registration-entry-option.component';
import { PreRegistrationNoPartnerOptionComponent } from './options/pre-registration-no-partner-option.component';
import type { SearchItemRow, SearchRow } from './search-row';

/** The rows of a search: captions and options by kind, the selected one marked and kept in view. */
@Component({
  selector: 'app-search-list',
  imports: [
    BucketOptionComponent,
    CommandOptionComponent,
    DbPlayerOptionComponent,
    DisciplineOptionComponent,
    IconComponent,
    PlayerNameOptionComponent,
    PreRegistrationEntryOptionComponent,
    PreRegistrationNoPartnerOptionComponent,
  ],
  template: `@for (row of rows(); track row.rowId) {
    @if (row.kind === 'header') {
      <div class="header-row" [attr.data-row-id]="row.rowId">{{ row.label }}</div>
    } @else {
      <div
        class="item-row"
        [attr.data-row-id]="row.rowId"
        [class.selected]="row.rowId === selectedRowId()"
        [class.disabled]="row.item.disabled"
        (mousedown)="$event.preventDefault()"
        (click)="clicked(row)"
      >
        @switch (row.item.renderer) {
          @case ('db-player') { <app-db-player-option [item]="$any(row.item)" /> }
          @case ('player-name') { <app-player-name-option [item]="$any(row.item)" /> }
          @case ('command') { <app-command-option [item]="$any(row.item)" /> }
          @case ('discipline') { <app-discipline-option [item]="$any(row.item)" /> }
          @case ('pre-registration-entry') { <app-pre-registration-entry-option [item]="$any(row.item)" /> }
          @case ('pre-registration-no-partner') { <app-pre-registration-no-partner-option /> }
          @case ('bucket') { <app-bucket-option [item]="$any(row.item)" /> }
        }
        @if (row.rowId === selectedRowId()) {
          <qor-icon class="select-mark" icon="keyboard_return" />
        }
      </div>
    }
  }`,
  styles: `
    :host {
      display: block;
    }

    .header-row {
      padding: 12px 16px 4px;
      color: var(--foreground-fg-muted);
      font-size: 11px;
      font-weight: 600;
      letter-spacing: 0.04em;
      text-transform: uppercase;
    }

    .item-row {
      display: flex;
      align-items: center;
      justify-content: space-between;
      gap: 8px;
      box-sizing: border-box;
      height: 40px;
      padding: 0 16px;
      border-radius: 6px;
      cursor: pointer;
    }

    .item-row.selected {
      background: var(--accent-primary-light);
    }

    .item-row.disabled {
      cursor: default;
    }

    .select-mark {
      color: var(--foreground-fg-muted);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SearchListComponent {
  readonly rows = input.required<readonly SearchRow[]>();
  readonly selectedRowId = input<string>();
  readonly rowClicked = output<SearchItemRow>();

  private readonly host = inject<ElementRef<HTMLElement>>(ElementRef);

  constructor() {
    effect(() => {
      const id = this.selectedRowId();
      this.rows();
      if (id === undefined) return;
      // After the rows are drawn.
      queueMicrotask(() => {
        const row = [...this.host.nativeElement.querySelectorAll<HTMLElement>('[data-row-id]')].find(
          (element) => element.dataset['rowId'] === id,
        );
        row?.scrollIntoView?.({ block: 'nearest' });
      });
    });
  }

  protected clicked(row: SearchItemRow): void {
    if (!row.item.disabled) this.rowClicked.emit(row);
  }
}

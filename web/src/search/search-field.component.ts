import {
  ChangeDetectionStrategy,
  Component,
  effect,
  ElementRef,
  input,
  output,
  untracked,
  viewChild,
} from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { IconButtonComponent } from '../ui-kit/buttons/icon-button.component';
import { IconComponent } from '../ui-kit/buttons/icon.component';
import { ClickOutsideDirective } from '../ui-kit/directives/click-outside.directive';
import { DbPlayerDetailsComponent } from './db-player-details.component';
import { handleSearchKey } from './handle-search-key';
import { SearchController } from './search-controller';
import type { SearchItem } from './search-item';
import { SearchListComponent } from './search-list.component';
import type { SearchItemRow } from './search-row';

export interface SearchFieldSelection {
  query: string;
  item: SearchItem;
}

// The horizontal shake that answers every raised error.
const SHAKE: Keyframe[] = [
  { transform: 'translateX(0)' },
  { transform: 'translateX(-8px)' },
  { transform: 'translateX(8px)' },
  { transform: 'translateX(-6px)' },
  { transform: 'translateX(6px)' },
  { transform: 'translateX(0)' },
];
export const SHAKE_MS = 375;

/** The large search field: a header, the search box, the result list with details beside it, key hints. */
@Component({
  selector: 'app-search-field',
  imports: [ClickOutsideDirective, DbPlayerDetailsComponent, IconButtonComponent, IconComponent, SearchListComponent, TranslatePipe],
  templateUrl: './search-field.component.html',
  styleUrl: './search-field.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SearchFieldComponent {
  readonly model = input.required<SearchController>();
  readonly showExistingPlayerWarning = input(false);
  readonly selected = output<SearchFieldSelection>();
  readonly back = output<void>();

  private readonly input = viewChild.required<ElementRef<HTMLInputElement>>('entry');
  private readonly panel = viewChild.required<ElementRef<HTMLElement>>('panel');

  constructor() {
    effect(() => {
      const pulse = this.model().errorPulse();
      if (pulse > 0) untracked(() => this.panel().nativeElement.animate?.(SHAKE, { duration: SHAKE_MS }));
    });
  }

  focus(): void {
    this.input().nativeElement.focus();
    this.model().hasFocus.set(true);
  }

  protected type(text: string): void {
    this.model().setQuery(text);
  }

  protected key(event: KeyboardEvent): void {
    const outcome = handleSearchKey(event, this.model());
    if (outcome.kind === 'confirmed') this.selected.emit({ query: this.model().query(), item: outcome.item });
    else if (outcome.kind === 'dismissed') this.back.emit();
  }

  protected rowClicked(row: SearchItemRow): void {
    this.model().selectRowWhere((candidate) => candidate.rowId === row.rowId);
    this.selected.emit({ query: this.model().query(), item: row.item });
    this.focus();
  }

  protected outside(): void {
    this.model().hasFocus.set(false);
  }
}

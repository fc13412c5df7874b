import { CdkConnectedOverlay, CdkOverlayOrigin, ConnectedPosition } from '@angular/cdk/overlay';
import {
  afterNextRender,
  ChangeDetectionStrategy,
  Component,
  computed,
  DestroyRef,
  effect,
  ElementRef,
  inject,
  input,
  output,
  signal,
  untracked,
  viewChild,
} from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { PlayerEntryMapper } from '../data/players/player-entry-mapper';
import type { PlayerItem } from '../data/players/player-item';
import { IconButtonComponent } from '../ui-kit/buttons/icon-button.component';
import { ClickOutsideDirective } from '../ui-kit/directives/click-outside.directive';
import { handleSearchKey } from './handle-search-key';
import { PlayerSearchSource } from './player-search-source';
import { autocompleteSources } from './search-autocomplete-sources';
import { SearchController } from './search-controller';
import type { SearchItem } from './search-item';
import { SearchListComponent } from './search-list.component';

export type SearchAutocompleteSize = 'large' | 'medium';

const PANEL_POSITIONS: ConnectedPosition[] = [
  { originX: 'start', originY: 'bottom', overlayX: 'start', overlayY: 'top', offsetY: 15 },
  { originX: 'start', originY: 'top', overlayX: 'start', overlayY: 'bottom', offsetY: -15 },
];

// The field's width once more after this, when fonts and the surrounding layout have settled.
const REMEASURE_MS = 1_000;

/** A player field: typing searches the player database; the choice is a record, a typed name or no partner. */
@Component({
  selector: 'app-search-autocomplete',
  imports: [CdkConnectedOverlay, CdkOverlayOrigin, ClickOutsideDirective, IconButtonComponent, SearchListComponent, TranslatePipe],
  template: `
    <label class="field" cdkOverlayOrigin #origin="cdkOverlayOrigin" (qorClickOutside)="closePanel()">
      <span class="label">{{ label() | translate }}</span>
      <span class="box">
        <input
          #entry
          type="text"
          autocomplete="off"
          autocorrect="off"
          autocapitalize="off"
          spellcheck="false"
          [value]="controller.query()"
          (input)="type(entry.value)"
          (focus)="openPanel()"
          (blur)="left()"
          (keydown)="key($event)"
        />
        @if (controller.query() !== '') {
          <qor-icon-button class="clear" icon="close" size="small" (click)="clear()" />
        }
      </span>
    </label>
    <ng-template
      cdkConnectedOverlay
      [cdkConnectedOverlayOrigin]="origin"
      [cdkConnectedOverlayOpen]="panelOpen()"
      [cdkConnectedOverlayPositions]="positions"
      [cdkConnectedOverlayWidth]="width()"
      [cdkConnectedOverlayPanelClass]="'qor'"
    >
      <app-search-list
        class="qor-menu-no-style autocomplete-panel"
        [rows]="controller.rows()"
        [selectedRowId]="controller.selectedRowId()"
        (rowClicked)="choose($event.item)"
      />
    </ng-template>
  `,
  styles: `
    :host {
      display: block;
    }

    .field {
      display: flex;
      flex-direction: column;
      gap: 4px;
    }

    .label {
      color: var(--foreground-fg-muted);
      font-size: 12px;
    }

    .box {
      display: flex;
      align-items: center;
      gap: 4px;
      height: 48px;
      padding: 0 8px 0 16px;
      border: 1px solid var(--foreground-fg-muted-light);
      border-radius: 6px;
      background: var(--background-bg-cards);
    }

    :host(.medium) .box {
      height: 40px;
    }

    .box:focus-within {
      border-color: var(--accent-primary);
    }

    input {
      flex: 1;
      min-width: 0;
      border: none;
      outline: none;
      background: transparent;
      color: var(--foreground-fg-default);
      font: inherit;
      font-size: 14px;
    }

    .autocomplete-panel {
      box-sizing: border-box;
      width: 100%;
      max-height: 300px;
      overflow-y: auto;
      padding: 4px;
      border-radius: 8px;
      background: var(--background-bg-cards);
      box-shadow: var(--shadow-overlay);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class.medium]': "size() === 'medium'" },
})
export class SearchAutocompleteComponent {
  readonly label = input('');
  readonly value = input<string>();
  readonly size = input<SearchAutocompleteSize>('large');
  readonly playerDbEnabled = input(true);
  readonly showNN = input(false);
  readonly entryChanged = output<PlayerItem>();

  protected readonly controller = new SearchController();
  protected readonly positions = PANEL_POSITIONS;
  protected readonly width = signal(0);
  private readonly panelShown = signal(false);
  protected readonly panelOpen = computed(() => this.panelShown() && this.playerDbEnabled());
  private readonly players = inject(PlayerSearchSource);
  private readonly entry = viewChild.required<ElementRef<HTMLInputElement>>('entry');
  private readonly host = inject<ElementRef<HTMLElement>>(ElementRef).nativeElement;

  constructor() {
    effect(() => {
      const players = this.playerDbEnabled() ? this.players.source() : undefined;
      const sources = autocompleteSources({ players, noDatabase: this.players.noDatabaseCommand(), showNN: this.showNN() });
      untracked(() => this.controller.setSources(sources));
    });
    effect(() => {
      const value = this.value();
      if (value !== undefined) untracked(() => this.controller.setQuery(value));
    });
    const measure = () => this.width.set(this.host.getBoundingClientRect().width);
    afterNextRender(measure);
    const timer = setTimeout(measure, REMEASURE_MS);
    window.addEventListener('resize', measure);
    inject(DestroyRef).onDestroy(() => {
      clearTimeout(timer);
      window.removeEventListener('resize', measure);
    });
  }

  protected type(text: string): void {
    this.controller.setQuery(text);
    this.openPanel();
  }

  protected openPanel(): void {
    this.panelShown.set(true);
  }

  protected closePanel(): void {
    this.panelShown.set(false);
  }

  protected key(event: KeyboardEvent): void {
    const outcome = handleSearchKey(event, this.controller);
    if (outcome.kind === 'confirmed') this.choose(outcome.item);
    else if (outcome.kind === 'dismissed') this.closePanel();
    else this.openPanel();
  }

  protected clear(): void {
    this.controller.setQuery('');
    this.entry().nativeElement.focus();
  }

  /** Without the database, what was typed is the name. */
  protected left(): void {
    if (!this.playerDbEnabled() && this.controller.query().trim() !== '') this.emitTypedName();
  }

  protected choose(item: SearchItem): void {
    this.closePanel();
    switch (item.renderer) {
      case 'db-player':
        this.controller.setQuery(`${item.data.firstName} ${item.data.lastName}`);
        this.entryChanged.emit(item.data);
        return;
      case 'pre-registration-no-partner':
        this.entryChanged.emit(PlayerEntryMapper.fromNoPartner());
        return;
      case 'command':
        this.emitTypedName();
        return;
    }
  }

  private emitTypedName(): void {
    this.entryChanged.emit(PlayerEntryMapper.fromString(this.controller.query().trim()));
  }
}

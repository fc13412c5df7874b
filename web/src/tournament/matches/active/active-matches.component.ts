import { DOCUMENT, NgTemplateOutlet } from '@angular/common';
import { ChangeDetectionStrategy, Component, computed, effect, inject, signal, untracked } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { map } from 'rxjs';

import { HeaderComponent } from '../../../app/shell/header.component';
import { TournamentService } from '../../../data/tournament/tournament.service';
import { IconButtonComponent } from '../../../ui-kit/buttons/icon-button.component';
import { CardComponent } from '../../../ui-kit/layout/card.component';
import { HeaderActionsComponent } from '../../../ui-kit/layout/header-slots.component';
import { HiddenDevContainerComponent } from '../../../ui-kit/layout/hidden-dev-container.component';
import { SplitPaneComponent } from '../../../ui-kit/layout/split-pane.component';
import { TabComponent, TabsComponent } from '../../../ui-kit/tabs/tabs.component';
import { ConflictDialogButtonComponent } from '../../conflict-dialog-button.component';
import type { OverflowMenuItem } from '../../overflow-menu-items';
import { CmdKButtonComponent } from '../../search/cmd-k-button.component';
import { CmdKShortcutDirective } from '../../search/cmd-k-shortcut.directive';
import { TournamentSearchService } from '../../search/tournament-search.service';
import { SnackbarTournamentFinishedComponent } from '../../snackbar-tournament-finished.component';
import { TournamentOverflowMenuComponent } from '../../tournament-overflow-menu.component';
import { ActiveMatchListComponent } from './active-match-list.component';
import { type ActiveMatchesLayout, storedLayout, storeLayout } from './active-matches-layout';
import { ActiveMatchesSettingsComponent } from './active-matches-settings.component';
import { ActiveMatchesManagerComponent } from './manager/active-matches-manager.component';
import { NextMatchesListComponent } from './next-matches-list.component';
import { PreviousMatchesListComponent } from './previous-matches-list.component';

const LAYOUT_ITEMS: Readonly<Record<ActiveMatchesLayout, OverflowMenuItem['label']>> = {
  default: 'TOURNAMENT-OVERFLOW-VIEW_DEFAULT',
  noheader: 'TOURNAMENT-OVERFLOW-VIEW_NOHEADER',
};

/** Conducting the running tournament at the venue: every court with its match, what comes next and what was played. */
@Component({
  selector: 'app-active-match',
  imports: [
    ActiveMatchesManagerComponent,
    ActiveMatchesSettingsComponent,
    ActiveMatchListComponent,
    CardComponent,
    CmdKButtonComponent,
    ConflictDialogButtonComponent,
    HeaderActionsComponent,
    HeaderComponent,
    HiddenDevContainerComponent,
    IconButtonComponent,
    NextMatchesListComponent,
    NgTemplateOutlet,
    PreviousMatchesListComponent,
    SnackbarTournamentFinishedComponent,
    SplitPaneComponent,
    TabComponent,
    TabsComponent,
    TournamentOverflowMenuComponent,
    TranslatePipe,
  ],
  template: `
    @if (layout() === 'default') {
      <qor-header [headline]="name()" [disableTranslation]="true">
        <qor-header-actions>
          <qor-hidden-dev-container>
            <app-conflict-dialog-button />
            <qor-icon-button class="reload" icon="refresh" size="medium" (click)="reload()" />
          </qor-hidden-dev-container>
          <app-cmd-k-button />
          <app-tournament-overflow-menu [topItems]="menuItems()" />
        </qor-header-actions>
        <ng-container [ngTemplateOutlet]="body" />
      </qor-header>
    } @else {
      <div class="floating-bar">
        <qor-icon-button class="search" icon="search" size="medium" (click)="search.openSearch()" />
        <app-tournament-overflow-menu [topItems]="menuItems()" />
      </div>
      <ng-container [ngTemplateOutlet]="body" />
    }
    <ng-template #body>
      <qor-split-pane
        class="page"
        [secondSize]="rightWidth()"
        [firstMin]="300"
        [secondMin]="285"
        [secondMax]="700"
        [gutter]="16"
        (dragEnd)="rightWidth.set($event)"
      >
        <section qorSplitFirst class="matches">
          <qor-card class="active-matches" [headline]="layout() === 'noheader' ? undefined : 'TOURNAMENT-HEADLINE-ACTIVE_MATCHES'">
            <div class="column-heads active-heads">
              <span>{{ 'TOURNAMENT-TABLE_HEAD-COURT' | translate }}</span>
              <span>{{ 'TOURNAMENT-TABLE_HEAD-DISCIPLINE' | translate }}</span>
              <span>{{ 'TOURNAMENT-TABLE_HEAD-ROUND' | translate }}</span>
              <span class="match-head"></span>
              <span class="time-head">{{ 'TOURNAMENT-TABLE_HEAD-TIME' | translate }}</span>
            </div>
            <app-active-match-list [tournamentId]="id" />
          </qor-card>
          <div class="list-tabs">
            <qor-tabs class="matches-tabs" [selectedIndex]="matchesTab() === 'next' ? 0 : 1" (selectedIndexChange)="matchesTab.set($event === 0 ? 'next' : 'previous')">
              <qor-tab class="next-tab">{{ 'TOURNAMENT-HEADLINE-TAB_NEXT_MATCHES' | translate }}</qor-tab>
              <qor-tab class="previous-tab">{{ 'TOURNAMENT-HEADLINE-TAB_PREVIOUS_MATCHES' | translate }}</qor-tab>
            </qor-tabs>
            <div class="column-heads list-heads">
              <span>{{ 'TOURNAMENT-TABLE_HEAD-COURT' | translate }}</span>
              <span>{{ 'TOURNAMENT-TABLE_HEAD-DISCIPLINE' | translate }}</span>
              <span>{{ 'TOURNAMENT-TABLE_HEAD-ROUND' | translate }}</span>
              <span class="match-head"></span>
            </div>
          </div>
          @if (matchesTab() === 'next') {
            <app-next-matches-list [tournamentId]="id" />
          } @else {
            <app-previous-matches-list [tournamentId]="id" />
          }
        </section>
        <section qorSplitSecond class="sidebar">
          <qor-tabs class="sidebar-tabs" [selectedIndex]="sidebarTab() === 'manager' ? 0 : 1" (selectedIndexChange)="sidebarTab.set($event === 0 ? 'manager' : 'settings')">
            <qor-tab class="manager-tab">{{ 'TOURNAMENT-HEADLINE-TAB_MANAGER' | translate }}</qor-tab>
            <qor-tab class="settings-tab">{{ 'TOURNAMENT-HEADLINE-TAB_SETTINGS' | translate }}</qor-tab>
          </qor-tabs>
          <qor-card>
            @if (sidebarTab() === 'manager') {
              @if (id) {
                <app-active-matches-manager [tournamentId]="id" />
              }
            } @else {
              <app-active-matches-settings [tournamentId]="id" />
            }
          </qor-card>
        </section>
      </qor-split-pane>
      @if (finished()) {
        <app-snackbar-tournament-finished />
      }
    </ng-template>
  `,
  styles: `
    :host { display: block; position: relative; height: 100%; }
    .page { height: 100%; padding: 24px; box-sizing: border-box; }
    .matches { display: flex; flex-direction: column; gap: 16px; }
    .list-tabs { position: sticky; top: 0; z-index: 1; background: var(--background-bg-default); }
    .matches-tabs, .sidebar-tabs { height: 36px; }
    .column-heads { display: grid; gap: 8px; padding: 4px 12px; font-size: 12px; color: var(--foreground-fg-muted); }
    .active-heads { grid-template-columns: 56px 120px 64px 1fr 96px; }
    .list-heads { grid-template-columns: 56px 120px 64px 1fr; }
    .time-head { justify-self: end; }
    .sidebar { display: flex; flex-direction: column; gap: 8px; }
    .floating-bar { position: absolute; top: 8px; right: 16px; z-index: 2; display: flex; gap: 4px; }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  hostDirectives: [CmdKShortcutDirective],
  host: { '[class.no-header]': 'layout() === "noheader"' },
})
export class ActiveMatchesComponent {
  private readonly tournaments = inject(TournamentService);
  protected readonly search = inject(TournamentSearchService);
  private readonly storage = inject(DOCUMENT).defaultView?.sessionStorage;
  protected readonly id = this.tournaments.tournamentId;
  protected readonly name = toSignal(this.tournaments.streams.tournament(this.id).pipe(map((tournament) => tournament?.name ?? '')), {
    initialValue: '',
  });
  protected readonly finished = toSignal(this.tournaments.streams.tournamentState(this.id).pipe(map((state) => state === 'finished')), {
    initialValue: false,
  });
  private readonly openId = toSignal(this.tournaments.currentTournamentId$, { initialValue: this.id });

  protected readonly rightWidth = signal(330);
  protected readonly sidebarTab = signal<'manager' | 'settings'>('manager');
  protected readonly matchesTab = signal<'next' | 'previous'>('next');
  protected readonly layout = signal<ActiveMatchesLayout>('default');
  protected readonly menuItems = computed<OverflowMenuItem[]>(() => {
    const other: ActiveMatchesLayout = this.layout() === 'default' ? 'noheader' : 'default';
    return [{ label: LAYOUT_ITEMS[other], icon: `am-view_${other}`, choose: () => this.switchLayout(other) }];
  });

  constructor() {
    effect(() => {
      const id = this.openId();
      untracked(() => this.layout.set(this.storage && id ? storedLayout(this.storage, id) : 'default'));
    });
  }

  protected switchLayout(layout: ActiveMatchesLayout): void {
    this.layout.set(layout);
    if (this.storage) storeLayout(this.storage, this.id, layout);
  }

  protected reload(): Promise<void> {
    return this.tournaments.reloadTournament();
  }
}

import { DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';

import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { TabComponent, TabsComponent } from '../../ui-kit/tabs/tabs.component';
import { DebugActionsComponent } from './debug-actions.component';
import { DebugStatisticsComponent } from './debug-statistics.component';
import { DebugSwissComponent } from './debug-swiss.component';
import { DebugTournamentDbDialogComponent } from './debug-tournament-db-dialog.component';
import { TournamentDebugDialogComponent } from './tournament-debug-dialog.component';

const TABS = [
  { key: 'database', label: 'Database' },
  { key: 'transactions', label: 'Transactions' },
  { key: 'actions', label: 'Actions' },
  { key: 'swiss', label: 'Swiss' },
  { key: 'statistics', label: 'Statistics' },
] as const;

/** The open tournament's developer dialog: its store, transactions, direct changes and pairing analyses. */
@Component({
  selector: 'app-tournament-db-dialog',
  imports: [
    DebugActionsComponent,
    DebugStatisticsComponent,
    DebugSwissComponent,
    DebugTournamentDbDialogComponent,
    DialogComponent,
    DialogHeaderComponent,
    TabComponent,
    TabsComponent,
    TournamentDebugDialogComponent,
  ],
  template: `
    <qor-dialog>
      <qor-dialog-header title="DEBUG" (close)="dialogRef.close()" />
      <qor-tabs class="tabs" [(selectedIndex)]="selectedIndex">
        @for (tab of tabs; track tab.key) {
          <qor-tab [attr.data-key]="tab.key">{{ tab.label }}</qor-tab>
        }
      </qor-tabs>
      <div class="body">
        @switch (selected()) {
          @case ('database') {
            <app-debug-tournament-db-dialog />
          }
          @case ('transactions') {
            <app-tournament-debug-dialog (reset)="dialogRef.close()" />
          }
          @case ('actions') {
            <app-debug-actions />
          }
          @case ('swiss') {
            <app-debug-swiss />
          }
          @case ('statistics') {
            <app-debug-statistics />
          }
        }
      </div>
    </qor-dialog>
  `,
  styles: `
    qor-dialog {
      width: 80vw;
      height: 90vh;
    }

    .tabs {
      flex: none;
      height: 40px;
      padding: 0 16px;
      border-bottom: 1px solid var(--foreground-fg-lines);
    }

    .body {
      flex: 1 1 auto;
      min-height: 0;
      overflow: auto;
      padding: 12px 16px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class TournamentDbDialogComponent {
  protected readonly dialogRef = inject(DialogRef);
  protected readonly tabs = TABS;
  protected readonly selectedIndex = signal(0);
  protected readonly selected = computed(() => TABS[this.selectedIndex()]?.key ?? 'database');
}

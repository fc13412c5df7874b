import { Dialog } from '@angular/cdk/dialog';
import type { ComponentType } from '@angular/cdk/portal';
import { inject, Injectable } from '@angular/core';

import type { DeveloperTools } from '../app/developer-tools';
import { LoggerFactory } from '../engine/logging/logger-factory';

const START_PAGE_DIALOG_ID = 'tournament-list-debug-dialog';
const TOURNAMENT_DIALOG_ID = 'tournament-db-dialog';

/** Opens the hidden developer dialogs, loaded on first use, one of each at a time. */
@Injectable({ providedIn: 'root' })
export class DeveloperToolsService implements DeveloperTools {
  private readonly dialog = inject(Dialog);
  private readonly log = LoggerFactory.get('DeveloperToolsService');

  openForStartPage(): void {
    void this.open(START_PAGE_DIALOG_ID, async () => {
      const { TournamentListDebugDialogComponent } = await import('./tools/tournament-list-debug-dialog.component');
      return TournamentListDebugDialogComponent;
    });
  }

  openForTournament(): void {
    void this.open(TOURNAMENT_DIALOG_ID, async () => {
      const { TournamentDbDialogComponent } = await import('./tools/tournament-db-dialog.component');
      return TournamentDbDialogComponent;
    });
  }

  private async open(id: string, load: () => Promise<ComponentType<unknown>>): Promise<void> {
    try {
      if (this.dialog.getDialogById(id)) return;
      const component = await load();
      if (this.dialog.getDialogById(id)) return;
      this.dialog.open(component, { id });
    } catch (error: unknown) {
      this.log.error(`Could not open ${id}`, error instanceof Error ? error.message : String(error));
    }
  }
}

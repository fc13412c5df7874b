import { DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject, signal } from '@angular/core';
import { FormControl, ReactiveFormsModule } from '@angular/forms';

import { LoggerFactory } from '../../engine/logging/logger-factory';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DialogActionsComponent } from '../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { type SelectOption, SelectComponent } from '../../ui-kit/forms/select.component';
import { AppDebugService } from '../app-debug.service';

// The one tournament the repair button is fixed to.
export const KNOWN_BROKEN_TOURNAMENT = 'qor:NOd9svZEQ6sM9';

/** The start page's repairs: list rows, a known broken chain, and deleted tournaments. */
@Component({
  selector: 'app-tournament-list-debug-dialog',
  imports: [
    ButtonComponent,
    DialogActionsComponent,
    DialogComponent,
    DialogContentComponent,
    DialogHeaderComponent,
    ReactiveFormsModule,
    SelectComponent,
  ],
  template: `
    <qor-dialog>
      <qor-dialog-header title="Debug" (close)="dialogRef.close()" />
      <qor-dialog-content>
        <div class="actions">
          <qor-button class="recalculate" label="Recalculate Tournament Meta" (click)="run(debug.recalculateMeta())" />
          <qor-button class="fix" [label]="'Fix ' + brokenTournament" (click)="run(debug.fixTournament(brokenTournament))" />
          <div class="restore">
            <qor-select class="removed" label="Removed Tournaments" [options]="removed()" [formControl]="chosen" />
            <qor-button class="restore-button" label="Restore Tournament" [disabled]="!chosen.value" (click)="restore()" />
          </div>
        </div>
      </qor-dialog-content>
      <qor-dialog-actions>
        <qor-button class="cancel" appearance="secondary" color="tertiary" label="COMMON-BTN-CANCEL" (click)="dialogRef.close()" />
      </qor-dialog-actions>
    </qor-dialog>
  `,
  styles: `
    qor-dialog {
      width: 480px;
      max-width: 100vw;
    }

    .actions,
    .restore {
      display: flex;
      flex-direction: column;
      align-items: flex-start;
      gap: 12px;
      padding: 12px 0;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class TournamentListDebugDialogComponent {
  protected readonly dialogRef = inject(DialogRef);
  protected readonly debug = inject(AppDebugService);
  private readonly log = LoggerFactory.get('TournamentListDebugDialogComponent');

  protected readonly brokenTournament = KNOWN_BROKEN_TOURNAMENT;
  protected readonly removed = signal<SelectOption<string>[]>([]);
  protected readonly chosen = new FormControl<string | null>(null);

  constructor() {
    void this.loadRemoved();
  }

  protected run(work: Promise<void>): void {
    work.catch((error: unknown) => this.log.error('Debug action failed', error));
  }

  protected async restore(): Promise<void> {
    const tournamentId = this.chosen.value;
    if (!tournamentId) return;
    try {
      await this.debug.restoreTournament(tournamentId);
      this.chosen.setValue(null);
      await this.loadRemoved();
    } catch (error: unknown) {
      this.log.error('Could not restore the tournament', error);
    }
  }

  private async loadRemoved(): Promise<void> {
    try {
      const firsts = await this.debug.getRemovedTournaments();
      this.removed.set(firsts.map(({ tournamentId }) => ({ value: tournamentId, label: tournamentId })));
    } catch (error: unknown) {
      this.log.error('Could not list the removed tournaments', error);
    }
  }
}

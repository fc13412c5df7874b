import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormsModule } from '@angular/forms';

import { TournamentService } from '../../data/tournament/tournament.service';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { CheckboxComponent } from '../../ui-kit/forms/checkbox.component';
import { AccordionComponent } from '../../ui-kit/layout/accordion.component';
import { openBulkAddPlayersDialog } from './bulk-add-players-dialog.component';

/** The check-in settings below the field: the databases searched and the tournament's check-in options. */
@Component({
  selector: 'app-check-in-settings',
  imports: [AccordionComponent, ButtonComponent, CheckboxComponent, FormsModule],
  template: `
    <qor-accordion headline="CHECK_IN-ACCORDION-SETTINGS_TITLE">
      <div class="settings">
        @for (database of available(); track database) {
          <qor-checkbox
            class="database"
            [attr.data-database]="database"
            [label]="'CHECK_IN-PLAYER_DATABASE_CHECKBOX_LABEL-' + database"
            [ngModel]="enabled().includes(database)"
            (ngModelChange)="toggleDatabase(database, $event)"
          />
        }
        @if (sdcPossible()) {
          <qor-checkbox
            class="sdc"
            label="CHECK_IN-FORM_LABEL-CHECK_IN_SINGLE_DISCIPLINE_MODE"
            explanation="CHECK_IN-FORM_LABEL-CHECK_IN_SINGLE_DISCIPLINE_MODE_EXPLANATION"
            [ngModel]="sdc()"
            (ngModelChange)="saveOptions({ disableSingleDisciplineCheckInMode: !$event })"
          />
        }
        @if (tournament()?.entryFee) {
          <qor-checkbox
            class="entry-fee"
            label="CHECK_IN-FORM_LABEL-AUTOMATICALLY_OPEN_ENTRY_FEE_DIALOG"
            explanation="CHECK_IN-FORM_LABEL-AUTOMATICALLY_OPEN_ENTRY_FEE_DIALOG_EXPLANATION"
            [ngModel]="automaticFeeDialog()"
            (ngModelChange)="saveOptions({ automaticallyOpenEntryFeeDialog: $event })"
          />
        }
        @if (checkIn()) {
          <qor-button class="random-players" appearance="secondary" label="CHECK_IN-BUTTON-ADD_RANDOM_PLAYERS" (click)="addRandomPlayers()" />
        }
      </div>
    </qor-accordion>
  `,
  styles: `
    .settings {
      display: flex;
      flex-direction: column;
      align-items: flex-start;
      gap: 12px;
      padding: 8px 0;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CheckInSettingsComponent {
  readonly sdcPossible = input(false);
  readonly checkIn = input(false);

  private readonly log = LoggerFactory.get('CheckInSettings');
  private readonly settings = inject(UserSettingsService);
  private readonly tournaments = inject(TournamentService);
  private readonly dialog = inject(Dialog);
  protected readonly available = this.settings.availablePlayerDBs;
  protected readonly enabled = this.settings.enabledPlayerDBs;
  protected readonly tournament = toSignal(this.tournaments.streams.tournament(this.tournaments.tournamentId));
  protected readonly sdc = computed(() => !this.tournament()?.options.disableSingleDisciplineCheckInMode);
  protected readonly automaticFeeDialog = computed(() => !!this.tournament()?.options.automaticallyOpenEntryFeeDialog);

  protected toggleDatabase(database: string, checked: boolean | null): void {
    const others = this.enabled().filter((name) => name !== database);
    const next = checked ? [...others, database] : others;
    // Kept in the order the databases are offered.
    void this.settings.setEnabledPlayerDBs(this.available().filter((name) => next.includes(name)));
  }

  protected async saveOptions(change: { disableSingleDisciplineCheckInMode?: boolean; automaticallyOpenEntryFeeDialog?: boolean }): Promise<void> {
    const options = {
      disableSingleDisciplineCheckInMode: !this.sdc(),
      automaticallyOpenEntryFeeDialog: this.automaticFeeDialog(),
      ...change,
    };
    try {
      await this.tournaments.manager.updateTournamentSettings(options);
    } catch (error) {
      this.log.error('Saving the check-in options failed', error);
    }
  }

  protected addRandomPlayers(): void {
    openBulkAddPlayersDialog(this.dialog);
  }
}

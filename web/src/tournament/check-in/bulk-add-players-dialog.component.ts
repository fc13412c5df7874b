import { Dialog, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormsModule } from '@angular/forms';
import { TranslateService } from '@ngx-translate/core';
import { firstValueFrom } from 'rxjs';

import { PlayerDbLoaderService } from '../../data/players/player-db-loader.service';
import { TournamentService } from '../../data/tournament/tournament.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DialogActionsComponent } from '../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { NumberSelectComponent } from '../../ui-kit/forms/number-select.component';
import { RandomPlayerDraw, randomEntriesFor } from './random-entries';

/** A number of random entries per discipline, checked in on save. */
@Component({
  selector: 'app-bulk-add-players-dialog',
  imports: [
    ButtonComponent,
    DialogActionsComponent,
    DialogComponent,
    DialogContentComponent,
    DialogHeaderComponent,
    FormsModule,
    NumberSelectComponent,
  ],
  template: `
    <qor-dialog>
      <qor-dialog-header title="CHECK_IN-DIALOG_HEADLINE-ADD_PLAYERS" (close)="dialogRef.close()" />
      <qor-dialog-content>
        <div class="numbers">
          @for (discipline of disciplines(); track discipline._id; let at = $index) {
            <qor-number-select
              class="count"
              [attr.data-discipline]="discipline.shortName"
              [label]="label(discipline.name)"
              [min]="0"
              [max]="100"
              [(ngModel)]="counts[at]"
            />
          }
        </div>
      </qor-dialog-content>
      <qor-dialog-actions>
        <qor-button class="cancel" label="COMMON-BTN-CANCEL" (click)="dialogRef.close()" />
        <qor-button class="save" label="COMMON-BTN-SAVE" appearance="primary" (click)="save()" />
      </qor-dialog-actions>
    </qor-dialog>
  `,
  styles: '.numbers { display: flex; flex-direction: column; gap: 12px; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class BulkAddPlayersDialogComponent {
  protected readonly dialogRef = inject<DialogRef<void>>(DialogRef);
  private readonly tournaments = inject(TournamentService);
  private readonly translate = inject(TranslateService);
  private readonly loader = inject(PlayerDbLoaderService);
  private readonly log = LoggerFactory.get('BulkAddPlayersDialog');
  protected readonly disciplines = toSignal(this.tournaments.streams.disciplines(this.tournaments.tournamentId), { initialValue: [] });
  protected readonly counts: number[] = this.tournaments.reader.disciplinesByTournament(this.tournaments.tournamentId).map(() => 0);

  protected label(disciplineName: string): string {
    return this.translate.instant('CHECK_IN-FORM_LABEL-NUMBER_OF_PLAYERS_FOR_DISCIPLINE', { disciplineName });
  }

  protected async save(): Promise<void> {
    const { reader, manager, tournamentId } = this.tournaments;
    const players = await firstValueFrom(this.loader.players$);
    const draw = new RandomPlayerDraw(players, reader.playersByTournament(tournamentId));
    const disciplines = this.disciplines();
    this.dialogRef.close();
    for (const [at, discipline] of disciplines.entries()) {
      const entries = randomEntriesFor(reader, discipline, this.counts[at] ?? 0, draw);
      if (entries.length === 0) continue;
      try {
        await manager.addEntriesToDiscipline(entries, discipline._id);
      } catch (error) {
        this.log.error(`Adding random entries to ${discipline.shortName} failed`, error);
      }
    }
  }
}

export function openBulkAddPlayersDialog(dialog: Dialog): Promise<void> {
  return firstValueFrom(dialog.open<void>(BulkAddPlayersDialogComponent).closed);
}

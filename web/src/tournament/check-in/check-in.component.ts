import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, DestroyRef, effect, ErrorHandler, inject, untracked } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { Router } from '@angular/router';
import { TranslateService } from '@ngx-translate/core';
import { combineLatest, map } from 'rxjs';

import { PlayerDbLoaderService } from '../../data/players/player-db-loader.service';
import { TournamentService } from '../../data/tournament/tournament.service';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { SearchController } from '../../search/search-controller';
import { type SearchFieldSelection, SearchFieldComponent } from '../../search/search-field.component';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import { openEntryFeePaymentsDialog } from '../entry-name/entry-fee-payments-dialog.component';
import { CheckInEntryListComponent } from './check-in-entry-list.component';
import { CheckInEntryStrategy } from './check-in-entry-strategy';
import { CheckInSettingsComponent } from './check-in-settings.component';
import { EntryFlowController } from './entry-flow-controller';
import type { EntryFlowMode, EntryFlowTournament } from './entry-flow-strategy';
import { PreRegistrationEntryListComponent } from './pre-registration-entry-list.component';
import { PreRegistrationEntryStrategy } from './pre-registration-entry-strategy';
import type { RegistrationRemoval } from './registration';
import { SelectedCheckInPlayersComponent } from './selected-checkin-players.component';

const viewOf = (url: string): EntryFlowMode | undefined => {
  const last = url.split(/[?#]/)[0].split('/').at(-1);
  return last === 'check-in' || last === 'pre-registration' ? last : undefined;
};

/** The add-entries page: the entry field and its settings on the left, the entry list of the view on the right. */
@Component({
  selector: 'app-add-entries',
  imports: [
    CheckInEntryListComponent,
    CheckInSettingsComponent,
    PreRegistrationEntryListComponent,
    SearchFieldComponent,
    SelectedCheckInPlayersComponent,
  ],
  template: `
    <div class="left">
      @if (flow) {
        @if (showCards()) {
          <app-selected-checkin-players class="field" [players]="flow.selectedPlayers()" [playersPerTeam]="flow.config().playersPerTeam" />
        }
        <app-search-field class="field" [model]="model" (selected)="select($event)" (back)="flow.goBack()" />
        <app-check-in-settings class="field" [sdcPossible]="flow.config().sdcPossible" [checkIn]="view === 'check-in'" />
      }
    </div>
    @if (view === 'pre-registration') {
      <app-pre-registration-entry-list class="right" [entryFeeEnabled]="entryFeeEnabled()" (removeEntry)="remove($event)" />
    } @else {
      <app-check-in-entry-list class="right" [entryFeeEnabled]="entryFeeEnabled()" (removeEntry)="remove($event)" />
    }
  `,
  styles: `
    :host {
      display: flex;
      gap: 24px;
      height: 100%;
      padding: 24px;
      box-sizing: border-box;
    }

    .left {
      flex: 1;
      display: flex;
      flex-direction: column;
      align-items: center;
      gap: 16px;
    }

    .field {
      width: 600px;
    }

    .right {
      width: 450px;
      overflow: auto;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CheckInComponent {
  private readonly tournaments = inject(TournamentService);
  private readonly errors = inject(ErrorHandler);
  private readonly toasts = inject(ToastService);
  private readonly translate = inject(TranslateService);
  private readonly entryNames = inject(EntryNameService);
  private readonly settings = inject(UserSettingsService);
  private readonly dialog = inject(Dialog);

  protected readonly view = viewOf(inject(Router).url);
  protected readonly model = new SearchController();
  protected readonly flow = this.view ? this.createFlow(this.view) : undefined;
  private readonly tournament = toSignal(this.tournaments.streams.tournament(this.tournaments.tournamentId));
  protected readonly entryFeeEnabled = computed(() => Boolean(this.tournament()?.entryFee));
  protected readonly showCards = computed(() => {
    const config = this.flow?.config();
    return !!config?.sdc && (config.globalEntryType === 'byp' || config.globalEntryType === 'single');
  });

  constructor() {
    const flow = this.flow;
    if (!flow) return;
    inject(DestroyRef).onDestroy(() => flow.destroy());
    // The merged list of the enabled databases; none while the user has enabled none.
    const players = toSignal(
      combineLatest([inject(PlayerDbLoaderService).players$, toObservableOf(this.settings)]).pipe(
        map(([list, enabled]) => (enabled.length === 0 ? [] : list)),
      ),
      { initialValue: [] },
    );
    effect(() => {
      const list = players();
      untracked(() => flow.setPlayerDbs(list));
    });
  }

  private createFlow(view: EntryFlowMode): EntryFlowController {
    const { reader, streams, manager, tournamentId } = this.tournaments;
    const tournament: EntryFlowTournament = { reader, streams, manager, tournamentId };
    const strategy =
      view === 'check-in'
        ? new CheckInEntryStrategy(tournament, (players) => this.afterCheckIn(players.map((player) => player._id)))
        : new PreRegistrationEntryStrategy(tournament);
    return new EntryFlowController(this.model, strategy, {
      tournament,
      translate: (key, params) => this.translate.instant(key, params),
      teamName: (players) => this.entryNames.getTeamName(players),
      entryName: (entry) => this.entryNames.getStringFromEntryInstant(entry),
      errorToast: (text) => this.toasts.errToast(text),
    });
  }

  private afterCheckIn(playerIds: string[]): void {
    const tournament = this.tournament();
    if (tournament?.entryFee && tournament.options.automaticallyOpenEntryFeeDialog) openEntryFeePaymentsDialog(this.dialog, playerIds);
  }

  protected async select({ query, item }: SearchFieldSelection): Promise<void> {
    try {
      await this.flow?.selectOption(query, item);
    } catch (error) {
      this.errors.handleError(error);
    }
  }

  protected async remove({ entryId, disciplineId }: RegistrationRemoval): Promise<void> {
    const manager = this.tournaments.manager;
    const preRegistration = this.view === 'pre-registration';
    try {
      if (disciplineId) {
        await (preRegistration ? manager.removePreRegistration(entryId, disciplineId) : manager.removeEntryFromDiscipline(entryId, disciplineId));
      } else {
        await (preRegistration ? manager.removeAllPreRegistrationsForEntry(entryId) : manager.removeEntryFromTournament(entryId));
      }
    } catch (error) {
      this.errors.handleError(error);
    }
  }
}

function toObservableOf(settings: UserSettingsService) {
  return settings.userSettings$.pipe(map((value) => value.enabledPlayerDatabases ?? []));
}

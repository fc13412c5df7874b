import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, ErrorHandler, inject, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { ActivatedRoute, Router, RouterOutlet } from '@angular/router';
import { TranslatePipe } from '@ngx-translate/core';

import { HeaderComponent } from '../../app/shell/header.component';
import { TournamentService } from '../../data/tournament/tournament.service';
import { AuthenticationService } from '../../identity/authentication.service';
import { TournamentWizards } from '../../data/tournament/tournament-wizards';
import type { Stage } from '../../engine';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { HeaderActionsComponent, HeaderCenterComponent } from '../../ui-kit/layout/header-slots.component';
import { HiddenDevContainerComponent } from '../../ui-kit/layout/hidden-dev-container.component';
import { SnackBarComponent } from '../../ui-kit/snack-bar/snack-bar.component';
import { TabComponent, TabsComponent } from '../../ui-kit/tabs/tabs.component';
import { ConflictDialogButtonComponent } from '../conflict-dialog-button.component';
import type { OverflowMenuItem } from '../overflow-menu-items';
import { TournamentOverflowMenuComponent } from '../tournament-overflow-menu.component';
import { type ImportEntriesResult, openImportEntriesDialog } from './import/import-entries-dialog.component';
import { openImportRegistrationsDialog } from './import/import-registrations-dialog.component';
import { chooseStagesToStart, type StartDisciplineRow } from './start-disciplines-dialog.component';
import { startChosenStages } from './start-stages';

/** The frame of the entries page: the tournament's name, closing, and starting its planned discipline. */
@Component({
  selector: 'app-check-in',
  imports: [
    ButtonComponent,
    ConflictDialogButtonComponent,
    HeaderActionsComponent,
    HeaderCenterComponent,
    HeaderComponent,
    HiddenDevContainerComponent,
    IconButtonComponent,
    RouterOutlet,
    SnackBarComponent,
    TabComponent,
    TabsComponent,
    TournamentOverflowMenuComponent,
    TranslatePipe,
  ],
  template: `
    <qor-header [headline]="name()" [subHeadline]="'CHECK_IN-HEADER-ADD_ENTRIES' | translate" [disableTranslation]="true">
      @if (preRegistrationOn()) {
        <qor-header-center>
          <qor-tabs class="view-tabs" tabStyle="colorful" [selectedIndex]="viewIndex()" (selectedIndexChange)="toView($event)">
            <qor-tab class="pre-registration-tab">{{ 'COMMON-TOURNAMENT_STATE-pre-registration' | translate }}</qor-tab>
            <qor-tab class="check-in-tab">{{ 'COMMON-TOURNAMENT_STATE-check-in' | translate }}</qor-tab>
          </qor-tabs>
        </qor-header-center>
      }
      <qor-header-actions>
        <qor-hidden-dev-container><app-conflict-dialog-button /></qor-hidden-dev-container>
        <qor-icon-button class="import-entries" icon="input" (click)="importEntries()" />
        @if (registrationService()) {
          <qor-icon-button class="import-registrations" icon="input" (click)="importRegistrations()" />
        }
        <app-tournament-overflow-menu [topItems]="menuItems()" />
        <qor-button class="close" appearance="tertiary" label="COMMON-BTN-CLOSE" (click)="close()" />
        @if (state() !== 'pre-registration' && plannedStages().length > 0) {
          <qor-button
            class="start"
            [label]="plannedStages().length === 1 ? 'CHECK_IN-HEADER_BTN-START_DISCIPLINE' : 'CHECK_IN-HEADER_BTN-START_DISCIPLINES'"
            (click)="start()"
          />
        }
      </qor-header-actions>
      <router-outlet (activate)="viewChanged()" />
      @if (state() === 'pre-registration') {
        <qor-snack-bar
          class="pre-registration-notice"
          icon="contact_mail"
          headline="TOURNAMENT_SETUP-SNACKBAR_HEADLINE-TOURNAMENT_IN_PRE_REGISTRATION"
          primaryAction="TOURNAMENT_SETUP-SNACKBAR_BTN-START_CHECK_IN"
          (primaryActionClick)="startCheckIn()"
        />
      }
    </qor-header>
  `,
  styles: ':host { display: block; height: 100%; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class EntriesComponent {
  private readonly tournaments = inject(TournamentService);
  private readonly router = inject(Router);
  private readonly errors = inject(ErrorHandler);
  private readonly wizards = inject(TournamentWizards);
  private readonly dialog = inject(Dialog);
  private readonly log = LoggerFactory.get('EntriesComponent');
  private readonly id = this.tournaments.tournamentId;

  private readonly tournament = toSignal(this.tournaments.streams.tournament(this.id));
  private readonly user = inject(AuthenticationService).user;
  protected readonly registrationService = computed(() => this.user()?.vmr === true);
  protected readonly name = computed(() => this.tournament()?.name ?? '');
  protected readonly state = toSignal(this.tournaments.streams.tournamentState(this.id), { initialValue: 'planned' });
  protected readonly preRegistrationOn = computed(() => !!this.tournament()?.options.preRegistration);
  /** 0 pre-registration, 1 check-in, -1 neither; from the last segment of the address. */
  protected readonly viewIndex = signal(-1);
  protected readonly menuItems = computed<OverflowMenuItem[]>(() =>
    this.state() === 'check-in' && this.preRegistrationOn()
      ? [{ label: 'TOURNAMENT_SETUP-MENU-BACK_TO_PRE_REGISTRATION', icon: 'undo', choose: () => this.backToPreRegistration() }]
      : [],
  );
  protected readonly plannedStages = toSignal(this.tournaments.streams.plannedStages(this.id), {
    initialValue: [],
  });

  constructor() {
    // Without a view: the one of the tournament's state.
    if (!inject(ActivatedRoute).snapshot.firstChild?.routeConfig?.path) void this.tournaments.navigate.toEntries();
  }

  protected viewChanged(): void {
    const last = this.router.url.split(/[?#]/)[0].split('/').at(-1);
    this.viewIndex.set(last === 'pre-registration' ? 0 : last === 'check-in' ? 1 : -1);
  }

  protected toView(index: number): Promise<boolean> {
    return index === 0 ? this.tournaments.navigate.toPreRegistration() : this.tournaments.navigate.toCheckIn();
  }

  private async backToPreRegistration(): Promise<void> {
    try {
      await this.tournaments.manager.switchToPreRegistration();
      await this.tournaments.navigate.toPreRegistration();
    } catch (error) {
      this.errors.handleError(error);
    }
  }

  protected async startCheckIn(): Promise<void> {
    try {
      await this.tournaments.manager.switchToCheckIn();
      await this.tournaments.navigate.toCheckIn();
    } catch (error) {
      this.errors.handleError(error);
    }
  }

  private rowsOf(stages: readonly Stage[]): StartDisciplineRow[] {
    return stages.map((stage) => {
      const discipline = this.tournaments.reader.disciplineOrNullById(stage.disciplineIds[0]);
      const shortName = `[${discipline?.shortName ?? ''}]`;
      return { stageId: stage._id, label: discipline?.name ? `${shortName} ${discipline.name}` : shortName };
    });
  }

  protected async importEntries(): Promise<void> {
    const result = await openImportEntriesDialog(this.dialog, this.viewIndex() === 0 ? 'pre-registration' : 'check-in');
    if (result) await this.applyImport(result);
  }

  // One operation for all rows, so an import the manager refuses leaves nothing behind.
  private async applyImport({ target, disciplineId, units }: ImportEntriesResult): Promise<void> {
    const entries = units.flat();
    if (entries.length === 0) return;
    const { manager } = this.tournaments;
    try {
      await (target === 'pre-registration' ? manager.addPreRegistration(entries, disciplineId) : manager.addEntriesToDiscipline(entries, disciplineId));
    } catch (error) {
      this.log.error('Error importing entries', error);
      this.errors.handleError(error);
    }
  }

  protected async importRegistrations(): Promise<void> {
    const imports = await openImportRegistrationsDialog(this.dialog, this.id);
    for (const { disciplineId, entries } of imports ?? []) {
      try {
        await this.tournaments.manager.addEntriesToDiscipline(entries, disciplineId);
      } catch (error) {
        this.log.error('Error importing entries', error);
        this.errors.handleError(error);
      }
    }
  }

  protected close(): Promise<boolean> {
    return this.router.navigateByUrl('/');
  }

  protected async start(): Promise<void> {
    const stages = this.plannedStages();
    if (stages.length === 0) return;
    const chosen = stages.length === 1 ? [stages[0]._id] : await chooseStagesToStart(this.dialog, this.rowsOf(stages));
    if (!chosen) return;
    try {
      await startChosenStages(this.tournaments, this.wizards, chosen);
    } catch (error) {
      this.errors.handleError(error);
    }
  }
}

import { ChangeDetectionStrategy, Component, DestroyRef, inject, signal } from '@angular/core';
import { takeUntilDestroyed, toSignal } from '@angular/core/rxjs-interop';
import { ReactiveFormsModule } from '@angular/forms';
import { Router } from '@angular/router';
import { TranslatePipe } from '@ngx-translate/core';
import { map, startWith } from 'rxjs';

import { HeaderComponent } from '../../../../app/shell/header.component';
import { ThemeImageComponent } from '../../../../app/theme/theme-image.component';
import { TournamentService } from '../../../../data/tournament/tournament.service';
import { LoggerFactory } from '../../../../engine/logging/logger-factory';
import type { TournamentState } from '../../../../engine/records/states';
import { ButtonComponent } from '../../../../ui-kit/buttons/button.component';
import { IconComponent } from '../../../../ui-kit/buttons/icon.component';
import { MarkdownComponent } from '../../../../ui-kit/content/markdown.component';
import { FormAreaComponent } from '../../../../ui-kit/forms/form-area.component';
import { FormRowComponent } from '../../../../ui-kit/forms/form-row.component';
import { NumberSelectComponent } from '../../../../ui-kit/forms/number-select.component';
import { SelectComponent } from '../../../../ui-kit/forms/select.component';
import { HeaderActionsComponent } from '../../../../ui-kit/layout/header-slots.component';
import { ToastService } from '../../../../ui-kit/toasts/toast.service';
import { currentView } from '../../../current-view';
import type { OverflowMenuItem } from '../../../overflow-menu-items';
import { TournamentOverflowMenuComponent } from '../../../tournament-overflow-menu.component';
import { ViewStateStore } from '../../../view-state.store';
import { GeneralInfoAreaComponent } from '../../general-info-area.component';
import { PreRegistrationAreaComponent } from '../../pre-registration-area.component';
import { CATEGORY_OPTIONS, ENTRY_TYPE_OPTIONS, GENDER_OPTIONS } from './challenger-select-options';
import { MIN_COURTS } from './challenger-form-groups';
import { OrvlChallengerForm } from './orvl-challenger-form';

/** The settings page of a challenger tournament: its information, courts, pre-registration and disciplines. */
@Component({
  selector: 'app-orvl-challenger',
  imports: [
    ButtonComponent,
    FormAreaComponent,
    FormRowComponent,
    GeneralInfoAreaComponent,
    HeaderActionsComponent,
    HeaderComponent,
    IconComponent,
    MarkdownComponent,
    NumberSelectComponent,
    PreRegistrationAreaComponent,
    ReactiveFormsModule,
    SelectComponent,
    ThemeImageComponent,
    TournamentOverflowMenuComponent,
    TranslatePipe,
  ],
  templateUrl: './orvl-challenger.component.html',
  styleUrls: ['../../setup-page.css', './orvl-challenger.component.css'],
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class OrvlChallengerComponent {
  private readonly form = inject(OrvlChallengerForm);
  private readonly tournaments = inject(TournamentService);
  private readonly router = inject(Router);
  private readonly toasts = inject(ToastService);
  private readonly viewState = inject(ViewStateStore);
  private readonly log = LoggerFactory.get('OrvlChallengerSettingsComponent');

  protected readonly info = this.form.info;
  protected readonly disciplinePart = this.form.disciplinePart;
  protected readonly disciplines = this.form.disciplines;
  protected readonly maxNumEntries = this.form.maxNumEntries;
  protected readonly minCourts = MIN_COURTS;
  protected readonly genders = GENDER_OPTIONS;
  protected readonly categories = CATEGORY_OPTIONS;
  protected readonly entryTypes = ENTRY_TYPE_OPTIONS;
  protected readonly ready = signal(false);
  protected readonly state = signal<TournamentState>('planned');
  protected readonly infoValid = toSignal(this.info.statusChanges.pipe(startWith(undefined), map(() => this.info.valid)), {
    initialValue: false,
  });
  protected readonly courtsLocked = signal(false);
  protected readonly menuItems: OverflowMenuItem[] = [
    { label: 'TOURNAMENT_SETUP-ORVL-SHOW_NON_CHALLENGER_SETTINGS', icon: 'settings', choose: () => this.form.showAllSettings() },
  ];

  constructor() {
    inject(DestroyRef).onDestroy(() => this.form.destroy());
    this.tournaments.streams
      .tournamentState(this.tournaments.tournamentId)
      .pipe(takeUntilDestroyed())
      .subscribe((state) => this.state.set(state));
    this.open();
  }

  private open(): void {
    try {
      this.form.init();
      this.afterFill();
      this.ready.set(true);
    } catch (error: unknown) {
      this.log.error('Unable to open the challenger settings', error);
      void this.router.navigateByUrl('/');
    }
  }

  private afterFill(): void {
    this.info.updateValueAndValidity({ emitEvent: true });
    this.courtsLocked.set(this.info.controls.numTablesPlanned.disabled);
  }

  protected async save(): Promise<void> {
    try {
      await this.form.save();
    } catch (error: unknown) {
      this.log.error('Error saving tournament', error);
      this.toasts.errToast(error instanceof Error ? error.message : String(error));
      return;
    }
    // The engine's quiet time, so that the save is cut into its transaction before the next page opens.
    await new Promise((resolve) => setTimeout(resolve, 100));
    if (this.state() === 'planned') {
      await this.router.navigateByUrl('/list');
      return;
    }
    const tournamentId = this.tournaments.tournamentId;
    const { disciplineId, stageId } = currentView(this.tournaments.reader, tournamentId, (running) =>
      this.viewState.getLastSelectedDiscipline(tournamentId, running),
    );
    await this.tournaments.navigate.toTournament(disciplineId, stageId);
  }

  protected reset(): void {
    this.form.reset();
    this.afterFill();
  }

  protected cancel(): Promise<boolean> {
    return this.router.navigateByUrl('/list');
  }

  protected async addEntries(): Promise<void> {
    try {
      await this.form.gotoCheckIn();
    } catch (error: unknown) {
      this.log.error('Error preparing for check in', error);
      this.toasts.errToast(error instanceof Error ? error.message : String(error));
    }
  }
}

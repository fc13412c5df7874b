import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, DestroyRef, inject, signal } from '@angular/core';
import { takeUntilDestroyed, toSignal } from '@angular/core/rxjs-interop';
import { Router, RouterOutlet } from '@angular/router';
import { firstValueFrom, map } from 'rxjs';

import { HeaderComponent } from '../../app/shell/header.component';
import type { HeaderNavItem } from '../../app/shell/header-nav-item';
import { RouterStateService } from '../../data/router-state/router-state.service';
import { TournamentService } from '../../data/tournament/tournament.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { TournamentState } from '../../engine/records/states';
import { AuthenticationService } from '../../identity/authentication.service';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DateFormatService } from '../../ui-kit/dates/date-format.service';
import { HeaderActionsComponent } from '../../ui-kit/layout/header-slots.component';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { TournamentOverflowMenuComponent } from '../tournament-overflow-menu.component';
import { NewTournamentForm } from './new-tournament-form';
import { openTournamentNameDialog } from './tournament-name-dialog.component';

type NextStep = 'settings' | 'participants';

/** The frame of the setup pages: header with their navigation, save, and the way on to the entries. */
@Component({
  selector: 'app-new-tournament',
  imports: [ButtonComponent, HeaderActionsComponent, HeaderComponent, RouterOutlet, TournamentOverflowMenuComponent],
  template: `
    <qor-header headline="TOURNAMENT_SETUP-HEADER-CREATE_TOURNAMENT" [navItems]="navItems()">
      <qor-header-actions>
        @if (state() === 'planned') {
          <qor-button class="cancel" appearance="tertiary" label="COMMON-BTN-CANCEL" (click)="cancel()" />
          <qor-button class="save" appearance="secondary" icon="save" label="COMMON-BTN-SAVE" (click)="save()" />
          @if (nextStep() === 'settings') {
            <qor-button
              class="next"
              label="TOURNAMENT_SETUP-HEADER_BTN-TO_TOURNAMENT_SETTINGS"
              (click)="toSettings()"
            />
          } @else {
            <qor-button
              class="next"
              label="TOURNAMENT_SETUP-HEADER_BTN-ADD_PARTICIPANTS"
              [disabled]="!valid()"
              (click)="addEntries()"
            />
          }
        } @else {
          <app-tournament-overflow-menu />
          <qor-button class="reset" appearance="tertiary" icon="undo" label="COMMON-BTN-RESET" (click)="reset()" />
          <qor-button class="save" appearance="secondary" label="COMMON-BTN-SAVE" (click)="save()" />
        }
      </qor-header-actions>
      @if (ready()) {
        <router-outlet />
      }
    </qor-header>
  `,
  styles: ':host { display: block; height: 100%; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class NewTournamentComponent {
  private readonly form = inject(NewTournamentForm);
  private readonly tournaments = inject(TournamentService);
  private readonly router = inject(Router);
  private readonly dialog = inject(Dialog);
  private readonly toasts = inject(ToastService);
  private readonly dates = inject(DateFormatService);
  private readonly log = LoggerFactory.get('TournamentSettingsComponent');
  private readonly user = inject(AuthenticationService).user;

  protected readonly ready = signal(false);
  protected readonly state = signal<TournamentState>('planned');
  protected readonly valid = toSignal(this.form.valid$, { initialValue: false });
  protected readonly nextStep = toSignal(
    inject(RouterStateService).state$.pipe(map(({ url }) => this.followStep(url.at(-1)))),
    { initialValue: 'settings' as NextStep },
  );
  protected readonly navItems = computed<HeaderNavItem[]>(() => [
    { label: 'TOURNAMENT_SETUP-NAV-COMMON_INFO', link: './info' },
    { label: 'TOURNAMENT_SETUP-NAV-TOURNAMENT_SETTINGS', link: './settings' },
    { label: 'TOURNAMENT_SETUP-NAV-TOURNAMENT_EXPERT_SETTINGS', link: './expert', hidden: this.user()?.vmr !== true },
  ]);
  private step: NextStep = 'settings';

  constructor() {
    inject(DestroyRef).onDestroy(() => this.form.destroy());
    this.tournaments.streams
      .tournamentState(this.tournaments.tournamentId)
      .pipe(takeUntilDestroyed())
      .subscribe((state) => this.state.set(state));
    void this.open();
  }

  private async open(): Promise<void> {
    try {
      this.form.init();
      this.ready.set(true);
    } catch (error: unknown) {
      this.log.error('Unable to open the tournament settings', error);
      await this.router.navigateByUrl('/');
    }
  }

  /** "settings" leads on to the entries, "info" back to the settings; the other pages keep the step. */
  private followStep(page: string | undefined): NextStep {
    if (page === 'settings') this.step = 'participants';
    else if (page === 'info') this.step = 'settings';
    return this.step;
  }

  protected async save(): Promise<void> {
    const openId = this.tournaments.tournamentId;
    try {
      const tournamentId = await this.form.saveTournament();
      this.toasts.toast('TOURNAMENT_SETUP-SNACKBAR-SETTINGS_SUCCESS');
      if (tournamentId !== openId) await this.router.navigateByUrl(`/${tournamentId}/settings/info`);
    } catch (error: unknown) {
      this.log.error('Error saving tournament', error);
      this.toasts.errToast(error instanceof Error ? error.message : String(error));
    }
  }

  protected async reset(): Promise<void> {
    this.ready.set(false);
    await this.open();
  }

  protected async cancel(): Promise<void> {
    if (this.state() === 'planned') await this.router.navigateByUrl('/');
  }

  protected toSettings(): Promise<boolean> {
    return this.router.navigateByUrl(`/${this.tournaments.tournamentId}/settings/settings`);
  }

  protected async addEntries(): Promise<void> {
    if (this.form.info.invalid || this.form.disciplines.controls.some((group) => group.invalid)) {
      this.log.warn('The tournament settings are not valid');
      return;
    }
    const name = this.form.info.controls['name'];
    if (!String(name.getRawValue() ?? '').trim()) {
      const startTime = this.form.info.getRawValue()['startTime'] as string | undefined;
      const placeholder = this.dates.formatDate('PP', startTime ?? new Date());
      const chosen = await firstValueFrom(openTournamentNameDialog(this.dialog, placeholder).closed);
      if (chosen === undefined) return;
      name.setValue(chosen);
      name.markAsDirty();
    }
    try {
      await this.form.prepareForCheckIn();
      this.form.setState('check-in');
      await this.tournaments.navigate.toEntries();
    } catch (error: unknown) {
      this.log.error('Error preparing for check in', error);
      this.toasts.errToast(error instanceof Error ? error.message : String(error));
    }
  }
}

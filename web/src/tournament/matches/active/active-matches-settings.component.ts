import { ChangeDetectionStrategy, Component, DestroyRef, effect, inject, input, untracked } from '@angular/core';
import { takeUntilDestroyed, toObservable, toSignal } from '@angular/core/rxjs-interop';
import { FormControl, FormGroup, ReactiveFormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';
import { switchMap } from 'rxjs';

import { TournamentService } from '../../../data/tournament/tournament.service';
import type { TournamentId } from '../../../engine/records/ids';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { CheckboxComponent } from '../../../ui-kit/forms/checkbox.component';
import { NumberSelectComponent } from '../../../ui-kit/forms/number-select.component';
import { RadioGroupComponent, type RadioOption } from '../../../ui-kit/forms/radio-group.component';
import { SelectComponent, type SelectOption } from '../../../ui-kit/forms/select.component';
import { ToastService } from '../../../ui-kit/toasts/toast.service';
import { withFailureToast } from '../../stages/failure-toast';
import type { ActiveMatchSize } from './active-match-size';
import { activeMatchesSettings, LONG_MATCH_THRESHOLDS, type MatchAnnouncement } from './active-matches-settings';

const ANNOUNCEMENTS: readonly RadioOption<MatchAnnouncement>[] = [
  { value: 'manual', label: 'TOURNAMENT-FORM_LABEL-ANNOUNCEMENT_MANUAL' },
  { value: 'automatic', label: 'TOURNAMENT-FORM_LABEL-ANNOUNCEMENT_AUTO' },
];

const SIZES: readonly SelectOption<ActiveMatchSize>[] = [
  { value: 'normal', label: 'TOURNAMENT-FORM_SELECT_OPTION-NORMAL' },
  { value: 'small', label: 'TOURNAMENT-FORM_SELECT_OPTION-SMALL' },
  { value: 'tiny', label: 'TOURNAMENT-FORM_SELECT_OPTION-TINY' },
];

/** How matches are announced and shown on the page; any change writes all four options together. */
@Component({
  selector: 'app-active-matches-settings',
  imports: [CheckboxComponent, NumberSelectComponent, RadioGroupComponent, ReactiveFormsModule, SelectComponent, TranslatePipe],
  template: `
    <form [formGroup]="form">
      <section>
        <h3>{{ 'TOURNAMENT-SETTINGS-MATCH_ANNOUNCEMENT' | translate }}</h3>
        <qor-radio-group class="announcement" formControlName="matchAnnouncement" [options]="announcements" />
      </section>
      <section>
        <h3>{{ 'TOURNAMENT-SETTINGS-SIZE' | translate }}</h3>
        <qor-select class="size" formControlName="activeMatchSize" [options]="sizes" />
      </section>
      <section>
        <h3>{{ 'TOURNAMENT-SETTINGS-LONG_MATCH_INDICATOR' | translate }}</h3>
        <qor-checkbox class="long-match" formControlName="longMatchIndicatorEnabled" label="TOURNAMENT-FORM_LABEL-HIGHLIGHT_LONG_MATCHES" />
        <qor-number-select
          class="threshold"
          formControlName="longMatchIndicatorThreshold"
          optionLabel="TOURNAMENT-FORM_SELECT-LONG_MATCH_THRESHOLD"
          [options]="thresholds"
        />
      </section>
    </form>
  `,
  styles: `
    section { padding: 8px 16px; }
    h3 { margin: 0 0 8px; font-size: 14px; font-weight: 600; }
    qor-checkbox { display: block; margin-bottom: 8px; }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ActiveMatchesSettingsComponent {
  readonly tournamentId = input.required<TournamentId>();

  private readonly tournaments = inject(TournamentService);
  private readonly toasts = inject(ToastService);
  private readonly log = LoggerFactory.get('ActiveMatchesSettings');
  protected readonly announcements = ANNOUNCEMENTS;
  protected readonly sizes = SIZES;
  protected readonly thresholds = LONG_MATCH_THRESHOLDS;
  protected readonly form = new FormGroup({
    matchAnnouncement: new FormControl<MatchAnnouncement | null>(null),
    activeMatchSize: new FormControl<ActiveMatchSize | null>(null),
    longMatchIndicatorEnabled: new FormControl<boolean | null>(null),
    longMatchIndicatorThreshold: new FormControl<number | null>(null),
  });
  private readonly tournament = toSignal(toObservable(this.tournamentId).pipe(switchMap((id) => this.tournaments.streams.tournament(id))), {
    initialValue: null,
  });

  constructor() {
    effect(() => {
      const settings = activeMatchesSettings(this.tournament()?.options);
      untracked(() => this.form.setValue(settings, { emitEvent: false }));
    });
    this.form.valueChanges.pipe(takeUntilDestroyed(inject(DestroyRef))).subscribe(() => void this.save());
  }

  private save(): Promise<void> {
    const value = this.form.getRawValue();
    const settings = {
      matchAnnouncement: value.matchAnnouncement ?? 'manual',
      activeMatchSize: value.activeMatchSize ?? 'normal',
      longMatchIndicatorEnabled: value.longMatchIndicatorEnabled ?? true,
      longMatchIndicatorThreshold: value.longMatchIndicatorThreshold ?? 0,
    };
    return withFailureToast(this.toasts, () => this.tournaments.manager.updateTournamentSettings(settings), {
      log: this.log,
      message: 'Error updating tournament settings',
    });
  }
}

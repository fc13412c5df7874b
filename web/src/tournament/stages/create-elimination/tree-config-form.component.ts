import { ChangeDetectionStrategy, Component, computed, DestroyRef, effect, inject, input } from '@angular/core';
import { takeUntilDestroyed, toObservable, toSignal } from '@angular/core/rxjs-interop';
import { FormControl, ReactiveFormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';
import { startWith, switchMap } from 'rxjs';

import { AppConfigService } from '../../../config/app-config.service';
import { CheckboxComponent } from '../../../ui-kit/forms/checkbox.component';
import { FormRowComponent } from '../../../ui-kit/forms/form-row.component';
import { NumberSelectComponent } from '../../../ui-kit/forms/number-select.component';
import { RadioGroupComponent } from '../../../ui-kit/forms/radio-group.component';
import { SelectComponent } from '../../../ui-kit/forms/select.component';
import { TextFieldComponent } from '../../../ui-kit/forms/text-field.component';
import { MatchSettingsSummaryComponent } from '../match-settings/match-settings-summary.component';
import type { TreeGroup, TreeValue } from './elimination-trees-form';
import { DRAW_TEAMS, koModeOptions, TEAM_SEEDINGS, TEAM_SIZES } from './tree-config-options';

/** One tree's settings: name, places, knock-out mode, team drawing, third place and match settings. */
@Component({
  selector: 'app-tree-config-form',
  imports: [
    CheckboxComponent,
    FormRowComponent,
    MatchSettingsSummaryComponent,
    NumberSelectComponent,
    RadioGroupComponent,
    ReactiveFormsModule,
    SelectComponent,
    TextFieldComponent,
    TranslatePipe,
  ],
  template: `
    <div class="tree" [formGroup]="form()">
      <qor-text-field class="name" formControlName="name" label="TOURNAMENT_SETUP-FORM_LABEL-TREE_NAME" />
      <qor-form-row class="placing" label="TOURNAMENT_SETUP-FORM_LABEL-PLACING">
        <span class="from">{{ 'TOURNAMENT_SETUP-FORM_ELIMINATION-PLACE_FROM' | translate: { startPlace: value().fromPlace } }}</span>
        <qor-number-select class="to-place" formControlName="toPlace" [min]="value().fromPlace || 1" [max]="numEntries()" />
      </qor-form-row>
      <qor-select class="ko-mode" formControlName="koMode" label="TOURNAMENT_SETUP-FORM_LABEL-KO_MODE" [options]="koModes()" />
      @if (singlePlayer() && value().koMode !== 'lord_have_mercy') {
        @if (triples) {
          <qor-radio-group class="team-size" [formControl]="teamSize" [options]="teamSizes" />
          @if (value().createTeams) {
            <qor-select class="team-seeding" formControlName="teamSeeding" [options]="teamSeedings" />
          }
        } @else {
          <qor-radio-group class="draw-teams" formControlName="createTeams" [options]="drawTeams">
            <qor-select class="team-seeding" formControlName="teamSeeding" [options]="teamSeedings" />
          </qor-radio-group>
        }
      }
      @if (value().koMode === 'lord_have_mercy') {
        <qor-form-row class="team-seeding-row" label="TOURNAMENT_SETUP-FORM_LABEL-TEAM_SEEDING">
          <qor-select class="team-seeding" formControlName="teamSeeding" [options]="teamSeedings" />
        </qor-form-row>
      }
      @if (value().koMode !== 'double_elimination' && value().koMode !== 'direct_playoffs') {
        <qor-checkbox class="third-place" formControlName="thirdPlace" label="TOURNAMENT_SETUP-FORM_LABEL-THIRD_PLACE" />
      }
      <app-match-settings-summary [form]="form()" dialogTitle="TOURNAMENT_SETUP-DIALOG_HEADLINE-ELIMINATION-TREE-SETTINGS" />
    </div>
  `,
  styles: `
    .tree {
      display: flex;
      flex-direction: column;
      gap: 12px;
    }
    .from {
      margin-right: 8px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class TreeConfigFormComponent {
  readonly form = input.required<TreeGroup>();
  readonly numEntries = input.required<number>();
  readonly singlePlayer = input.required<boolean>();

  protected readonly triples = inject(AppConfigService).getFeatureFlags().supportsTriplesEntryType === true;
  protected readonly teamSeedings = TEAM_SEEDINGS;
  protected readonly drawTeams = DRAW_TEAMS;
  protected readonly teamSizes = TEAM_SIZES;
  protected readonly koModes = computed(() => koModeOptions(this.singlePlayer()));
  /** 0 for no drawing, else the size drawn; follows the tree both ways. */
  protected readonly teamSize = new FormControl(0, { nonNullable: true });

  // Every change of the tree, its locks too.
  private readonly revision = toSignal(
    toObservable(this.form).pipe(switchMap((form) => form.events.pipe(startWith(undefined)))),
  );
  protected readonly value = computed(() => {
    this.revision();
    return this.form().getRawValue() as TreeValue;
  });

  constructor() {
    const destroyRef = inject(DestroyRef);
    effect(() => {
      const tree = this.value();
      const createTeams = this.form().controls.createTeams;
      this.teamSize.setValue(tree.createTeams ? tree.drawTeamSize : 0, { emitEvent: false });
      if (createTeams.disabled) this.teamSize.disable({ emitEvent: false });
      else this.teamSize.enable({ emitEvent: false });
    });
    this.teamSize.valueChanges.pipe(takeUntilDestroyed(destroyRef)).subscribe((size) => {
      const tree = this.form();
      if (size > 0) tree.controls.drawTeamSize.setValue(size);
      tree.controls.createTeams.setValue(size > 0);
    });
  }
}

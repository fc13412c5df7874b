import { CdkMenu, CdkMenuTrigger } from '@angular/cdk/menu';
import { ChangeDetectionStrategy, Component, computed, effect, inject, input, output } from '@angular/core';
import { takeUntilDestroyed, toObservable, toSignal } from '@angular/core/rxjs-interop';
import { type FormArray, FormControl, type FormGroup, ReactiveFormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';
import { startWith, switchMap } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { ColorCircleDirective } from '../../ui-kit/badges/color-circle.directive';
import type { ModiColor } from '../../ui-kit/badges/modi-colors';
import { ButtonBarComponent } from '../../ui-kit/forms/button-bar.component';
import { CheckboxComponent } from '../../ui-kit/forms/checkbox.component';
import { FormAreaComponent } from '../../ui-kit/forms/form-area.component';
import { FormRowComponent } from '../../ui-kit/forms/form-row.component';
import { NumberSelectComponent } from '../../ui-kit/forms/number-select.component';
import { RadioGroupComponent, type RadioOption } from '../../ui-kit/forms/radio-group.component';
import { TextFieldComponent } from '../../ui-kit/forms/text-field.component';
import { CircleModeIconComponent } from '../../ui-kit/modes/circle-mode-icon.component';
import { ColorSelectorComponent } from '../shared/color-selector.component';
import type { DisciplineGroup } from './discipline-form';
import type { EntryTypeOption } from './entry-type-options';

type ByeChoice = 'none' | 'rating' | 'prevent';

const BYE_CHOICES: readonly RadioOption<ByeChoice>[] = [
  { value: 'none', label: 'TOURNAMENT_SETUP-FORM_LABEL-NO_BYE_RATING' },
  { value: 'rating', label: 'TOURNAMENT_SETUP-FORM_LABEL-BYE_RATING' },
  { value: 'prevent', label: 'TOURNAMENT_SETUP-FORM_LABEL-PREVENT_BYES', explanation: 'TOURNAMENT_SETUP-FORM_EXPLANATION-PREVENT_BYES' },
];

const PAIRING_STYLES: readonly RadioOption<string>[] = [
  {
    value: 'monrad',
    label: 'TOURNAMENT_SETUP-FORM_LABEL-PAIRING_STYLE_MONRAD',
    explanation: 'TOURNAMENT_SETUP-FORM_EXPLANATION-PAIRING_STYLE_MONRAD',
  },
  {
    value: 'dutch',
    label: 'TOURNAMENT_SETUP-FORM_LABEL-PAIRING_STYLE_DUTCH',
    explanation: 'TOURNAMENT_SETUP-FORM_EXPLANATION-PAIRING_STYLE_DUTCH',
  },
];

export const QUICK_ENTRY_CHOICES: readonly RadioOption<boolean>[] = [
  { value: true, label: 'TOURNAMENT_SETUP-FORM_LABEL-QUICK_ENTRY', explanation: 'TOURNAMENT_SETUP-FORM_EXPLANATION-QUICK_ENTRY' },
  { value: false, label: 'TOURNAMENT_SETUP-FORM_LABEL-GOALS', additionalElement: true },
];

const SUPER_MELEE: readonly { name: string; players: number }[] = [
  { name: 'TOURNAMENT_SETUP-FORM_LABEL-DOUBLES_SUPER_MELEE', players: 2 },
  { name: 'TOURNAMENT_SETUP-FORM_LABEL-TRIPLES_SUPER_MELEE', players: 3 },
];

/** A number of sets n is played as best of 2n - 1 from 2 on. */
export const setsLabel = (value: number) => String(value < 2 ? value : 2 * value - 1);

/** The options of one discipline with a mode, each area only where the mode and the sport have use for it. */
@Component({
  selector: 'app-discipline-options',
  imports: [
    ButtonBarComponent,
    ButtonComponent,
    CdkMenu,
    CdkMenuTrigger,
    CheckboxComponent,
    CircleModeIconComponent,
    ColorCircleDirective,
    ColorSelectorComponent,
    FormAreaComponent,
    FormRowComponent,
    IconButtonComponent,
    NumberSelectComponent,
    RadioGroupComponent,
    ReactiveFormsModule,
    TextFieldComponent,
    TranslatePipe,
  ],
  templateUrl: './discipline-options.component.html',
  styleUrl: './setup-page.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DisciplineOptionsComponent {
  readonly form = input.required<DisciplineGroup>();
  readonly entryTypeOptions = input<readonly EntryTypeOption[]>([]);
  readonly multiDiscipline = input(false);
  readonly removeEnabled = input(false);
  readonly supportsPreDrawMatches = input(false);
  readonly supportsPairingStyle = input(false);
  readonly supportsByeRating = input(false);
  readonly supportsRandomizeEntries = input(false);
  readonly supportsTriples = input(false);
  readonly supportsPreventByes = input(false);
  readonly preRegistrationEnabled = input(false);
  readonly extraThirdPlaceMatch = input(false);

  readonly removeClicked = output<void>();
  readonly changeModeClicked = output<void>();

  private readonly flags = inject(AppConfigService).getFeatureFlags();
  protected readonly hideDraw = this.flags.hideDraw === true;
  protected readonly hideSets = this.flags.hideSets === true;
  protected readonly hideMultipleEncounters = this.flags.hideMultipleEncounters === true;
  protected readonly byeChoices = BYE_CHOICES;
  protected readonly pairingStyles = PAIRING_STYLES;
  protected readonly quickEntryChoices = QUICK_ENTRY_CHOICES;
  protected readonly superMelee = SUPER_MELEE;
  protected readonly setsLabel = setsLabel;

  // Every change of the group, also of its locks, so the areas follow the values.
  private readonly revision = toSignal(
    toObservable(this.form).pipe(switchMap((form) => form.events.pipe(startWith(undefined)))),
  );
  private readonly value = computed(() => {
    this.revision();
    return this.form().getRawValue() as Record<string, any>;
  });

  protected readonly mode = computed(() => this.value()['mode'] as string);
  protected readonly useCloseMatchRating = computed(() => this.value()['useCloseMatchRating'] === true);
  protected readonly hasMatchConfiguration = computed(() => this.value()['hasMatchConfiguration'] === true);
  protected readonly numRoundsLocked = computed(() => {
    this.revision();
    return this.form().controls['numRoundsPlanned'].disabled;
  });
  protected readonly entryTypeLocked = computed(() => {
    this.revision();
    return this.form().controls['entryType'].disabled;
  });
  protected readonly modeLocked = computed(() => {
    this.revision();
    return this.form().controls['mode'].disabled;
  });
  protected readonly byeChoice = computed<ByeChoice>(() =>
    this.value()['preventByes'] ? 'prevent' : this.value()['byeRating'] ? 'rating' : 'none',
  );
  protected readonly entryTypeChoices = computed<RadioOption<string>[]>(() =>
    this.entryTypeOptions().map((option) => ({ value: option.id, label: option.label, explanation: option.explanation })),
  );
  protected readonly entryTypeChoice = computed(() => {
    const { entryType, numPlayersPerTeam } = this.value();
    const options = this.entryTypeOptions();
    return (
      options.find((option) => option.value === entryType && option.numPlayers === numPlayersPerTeam) ??
      options.find((option) => option.value === entryType)
    )?.id;
  });
  protected readonly superMeleeChoice = computed(
    () => SUPER_MELEE.find((choice) => choice.players === this.value()['numPlayersPerTeam']) ?? SUPER_MELEE[0],
  );
  protected readonly showEntryTypeArea = computed(
    () => this.entryTypeOptions().length > 1 || this.supportsRandomizeEntries(),
  );

  // The two radio groups that stand for two fields each.
  protected readonly byeControl = new FormControl<ByeChoice>('none', { nonNullable: true });
  protected readonly entryTypeControl = new FormControl<string | undefined>(undefined);

  constructor() {
    effect(() => this.byeControl.setValue(this.byeChoice(), { emitEvent: false }));
    effect(() => {
      this.entryTypeControl.setValue(this.entryTypeChoice(), { emitEvent: false });
      if (this.entryTypeLocked()) this.entryTypeControl.disable({ emitEvent: false });
      else this.entryTypeControl.enable({ emitEvent: false });
    });
    this.byeControl.valueChanges.pipe(takeUntilDestroyed()).subscribe((choice) => this.chooseBye(choice));
    this.entryTypeControl.valueChanges.pipe(takeUntilDestroyed()).subscribe((id) => id && this.chooseEntryType(id));
  }

  protected get configurations(): FormArray<FormGroup> {
    return this.form().controls['matchConfigurations'] as FormArray<FormGroup>;
  }

  protected get bucketCategories(): FormArray<FormGroup> {
    return this.form().controls['bucketCategories'] as FormArray<FormGroup>;
  }

  protected bucketsOf(category: FormGroup): FormArray<FormGroup> {
    return category.controls['buckets'] as FormArray<FormGroup>;
  }

  protected chooseBye(choice: ByeChoice): void {
    this.setChanged('byeRating', choice === 'rating');
    this.setChanged('preventByes', choice === 'prevent');
  }

  protected chooseEntryType(id: string): void {
    const option = this.entryTypeOptions().find((each) => each.id === id);
    if (!option) return;
    this.setChanged('entryType', option.value);
    if (option.numPlayers !== undefined) this.setChanged('numPlayersPerTeam', option.numPlayers);
  }

  protected chooseSuperMelee(choice: { players: number } | undefined): void {
    if (choice) this.setChanged('numPlayersPerTeam', choice.players);
  }

  protected chooseColor(bucket: FormGroup, color: ModiColor): void {
    const control = bucket.controls['color'] as FormControl;
    control.setValue(color);
    control.markAsDirty();
  }

  /** A name nobody has typed yet is emptied on the first click, so the user types a fresh one. */
  protected clearUntouched(name: 'name' | 'shortName'): void {
    const control = this.form().controls[name] as FormControl;
    if (!control.dirty) control.setValue('');
  }

  private setChanged(name: string, value: unknown): void {
    const control = this.form().controls[name] as FormControl;
    control.setValue(value);
    control.markAsDirty();
  }
}


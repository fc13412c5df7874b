import { FormArray, FormControl, FormGroup, Validators } from '@angular/forms';
import { distinctUntilChanged, map, merge, type Observable, startWith, Subscription } from 'rxjs';

import type { ModeCapabilities } from '../../engine/helpers/mode-config';
import type { JsonRecord } from '../../engine/records/json';
import type { MatchConfiguration, StageOptions } from '../../engine/records/competition';
import type { EntryType } from '../../engine/records/states';

export const BUCKET_COLORS = ['yellow', 'red', 'orange', 'turquise', 'petrol', 'green', 'blue', 'lila', 'grey'] as const;

export interface MatchConfigurationValue {
  name: string;
  quickEntry: boolean;
  numPoints: number;
  numSets: number;
  draw: boolean;
}

export interface BucketValue {
  bucketId: string;
  name: string;
  code: string;
  color: string;
}

export interface BucketCategoryValue {
  categoryId: string;
  buckets: BucketValue[];
}

/** What the form starts a discipline group from. */
export interface DisciplineStart {
  _id?: string;
  stageId?: string;
  name?: string;
  shortName?: string;
  entryType?: EntryType;
  mode?: string;
  options: StageOptions;
  preRegistrationLimit?: number;
  /** The names the stored configurations get when they have none of their own. */
  encounterName: (num: number) => string;
}

export type DisciplineGroup = FormGroup<Record<string, FormControl<any> | FormArray<FormGroup>>>;

// The engine's name of a configuration that was never named.
const UNNAMED_CONFIGURATION = 'Default';

export function matchConfigurationGroup(value: MatchConfigurationValue): FormGroup {
  return new FormGroup({
    name: new FormControl(value.name),
    quickEntry: new FormControl(value.quickEntry),
    numPoints: new FormControl(value.numPoints),
    numSets: new FormControl(value.numSets),
    draw: new FormControl(value.draw),
  });
}

function bucketGroup(value: BucketValue): FormGroup {
  return new FormGroup({
    bucketId: new FormControl(value.bucketId, Validators.required),
    name: new FormControl(value.name, Validators.required),
    code: new FormControl(value.code, Validators.required),
    color: new FormControl(value.color, Validators.required),
  });
}

function bucketCategoryGroup(value: BucketCategoryValue): FormGroup {
  return new FormGroup({
    categoryId: new FormControl(value.categoryId, Validators.required),
    buckets: new FormArray(value.buckets.map(bucketGroup)),
  });
}

/** A discipline's fields: its stage options, the stored configuration names kept, unnamed ones by position. */
export function createDisciplineGroup(start: DisciplineStart): DisciplineGroup {
  const options = start.options;
  const configurations = (options.matchConfigurations ?? []).map(
    (configuration: MatchConfiguration, index): MatchConfigurationValue => ({
      name:
        configuration.name && configuration.name !== UNNAMED_CONFIGURATION
          ? configuration.name
          : start.encounterName(index + 1),
      quickEntry: configuration.quickEntry === true,
      numPoints: configuration.numPoints,
      numSets: configuration.numSets,
      draw: configuration.draw === true,
    }),
  );
  const control = <T>(value: T) => new FormControl<T>(value);
  return new FormGroup<Record<string, FormControl<any> | FormArray<FormGroup>>>({
    _id: control(start._id),
    stageId: control(start.stageId),
    name: new FormControl(start.name ?? '', [Validators.required, Validators.maxLength(100)]),
    shortName: new FormControl(start.shortName ?? '', [Validators.required, Validators.maxLength(3)]),
    entryType: new FormControl<EntryType>(start.entryType ?? 'single', Validators.required),
    mode: new FormControl<string | undefined>(start.mode, Validators.required),
    pointsForWin: control(options.pointsForWin),
    pointsForDraw: control(options.pointsForDraw),
    maxLostMatches: control(options.maxLostMatches),
    useCloseMatchRating: control(options.useCloseMatchRating),
    closeMatchDifference: control(options.closeMatchDifference),
    closeMatchPointsWin: control(options.closeMatchPointsWin),
    closeMatchPointsLoose: control(options.closeMatchPointsLoose),
    byeRating: control(options.byeRating),
    preventByes: control(options.preventByes),
    hasMatchConfiguration: control(options.hasMatchConfiguration),
    preDrawMatches: control(options.preDrawMatches),
    numRoundsPlanned: control(options.numRoundsPlanned),
    numPlayersPerTeam: control(options.numPlayersPerTeam),
    courtsPerMatch: control(options.courtsPerMatch),
    eliminationThirdPlace: control(options.eliminationThirdPlace),
    pairingStyle: control(options.pairingStyle ?? 'monrad'),
    randomizeEntries: control(options.randomizeEntries ?? true),
    numEncounters: control(configurations.length),
    matchConfigurations: new FormArray(configurations.map(matchConfigurationGroup)),
    preRegistrationLimit: control(start.preRegistrationLimit),
    bucketCategories: new FormArray(
      ((options.bucketCategories ?? []) as unknown as BucketCategoryValue[]).map(bucketCategoryGroup),
    ),
  });
}

export const configurationsOf = (group: DisciplineGroup) => group.controls['matchConfigurations'] as FormArray<FormGroup>;
export const bucketCategoriesOf = (group: DisciplineGroup) => group.controls['bucketCategories'] as FormArray<FormGroup>;
const field = (group: DisciplineGroup, name: string) => group.controls[name] as FormControl;

const setEnabled = (control: FormControl, enabled: boolean) => {
  if (enabled && control.disabled) control.enable({ emitEvent: false });
  if (!enabled && control.enabled) control.disable({ emitEvent: false });
};

/** The value and every later change, including changes made while the control is disabled. */
const valueOf = <T>(control: FormControl<T>): Observable<T> =>
  control.valueChanges.pipe(
    startWith(control.value),
    map(() => control.getRawValue()),
    distinctUntilChanged(),
  );

/** What the discipline's rules read besides the group. */
export interface DisciplineRuleContext {
  capabilities: (mode: string) => ModeCapabilities;
  triplesAllowed: boolean;
  encounterName: (num: number) => string;
  /** For an existing discipline: whether its mode and entry type, and its stage's make-up, may still change. */
  locks?: Observable<{ modeAndEntryType: boolean; stage: boolean }>;
}

/** Keeps the group's dependent fields consistent and locked by its mode, its choices and the tournament's data. */
export function startDisciplineRules(group: DisciplineGroup, context: DisciplineRuleContext): Subscription {
  const rules = new Subscription();
  const configurations = configurationsOf(group);
  const first = () => configurations.at(0) as FormGroup | undefined;
  const firstField = (name: string) => first()?.controls[name] as FormControl | undefined;
  const mode = () => field(group, 'mode').getRawValue() as string | undefined;
  const capabilities = () => {
    const current = mode();
    return current ? context.capabilities(current) : undefined;
  };

  // Quick entry of the first encounter: only the winner is entered, so goals and close-match rating do not apply.
  const quickEntryRule = () => {
    const quick = firstField('quickEntry')?.getRawValue() === true;
    const numPoints = firstField('numPoints');
    if (numPoints) setEnabled(numPoints, !quick);
    for (const name of ['useCloseMatchRating', 'closeMatchDifference', 'closeMatchPointsWin', 'closeMatchPointsLoose'])
      setEnabled(field(group, name), !quick);
  };
  const drawPointsRule = () => setEnabled(field(group, 'pointsForDraw'), firstField('draw')?.getRawValue() === true);
  const drawsByModeRule = () => {
    const allowed = capabilities()?.drawAllowed ?? true;
    for (const configuration of configurations.controls) {
      const draw = configuration.controls['draw'] as FormControl;
      if (!allowed && draw.getRawValue() !== false) draw.setValue(false, { emitEvent: false });
      setEnabled(draw, allowed);
    }
    drawPointsRule();
  };
  const byeRatingRule = () => {
    const supported = capabilities()?.supportsByeRating ?? true;
    const byeRating = field(group, 'byeRating');
    if (!supported && byeRating.getRawValue() !== false) byeRating.setValue(false);
    setEnabled(byeRating, supported);
  };
  const preDrawRule = () => {
    const rounds = field(group, 'numRoundsPlanned');
    if (field(group, 'preDrawMatches').getRawValue() === true) {
      rounds.setValidators(Validators.required);
      setEnabled(rounds, true);
      if (rounds.getRawValue() === null || rounds.getRawValue() === undefined || rounds.getRawValue() === '')
        rounds.setValue(5);
      rounds.updateValueAndValidity({ emitEvent: false });
    } else {
      rounds.clearValidators();
      setEnabled(rounds, false);
    }
  };
  const encountersRule = (count: number) => {
    const template = first()?.getRawValue() as MatchConfigurationValue | undefined;
    while (template && configurations.length < count) {
      configurations.push(
        matchConfigurationGroup({ ...template, name: context.encounterName(configurations.length + 1) }),
        { emitEvent: false },
      );
    }
    while (configurations.length > Math.max(count, 1)) configurations.removeAt(configurations.length - 1, { emitEvent: false });
    drawsByModeRule();
    quickEntryRule();
  };
  const entryTypeRule = (entryType: EntryType) => {
    const players = field(group, 'numPlayersPerTeam');
    const current = Number(players.getRawValue() ?? 0);
    let next: number;
    if (entryType === 'dyp') next = 2;
    else if (entryType === 'byp') next = current === 2 || (current === 3 && context.triplesAllowed) ? current : 2;
    else if (entryType === 'monster_dyp') next = Math.max(current, 2);
    else next = 1;
    if (next !== current) players.setValue(next);
  };
  const bucketRule = () => alignBucketCategories(bucketCategoriesOf(group), capabilities()?.bucketCategories ?? []);
  const modeRule = () => {
    drawsByModeRule();
    byeRatingRule();
    bucketRule();
    const supported = capabilities()?.supportedEntryTypes;
    const entryType = field(group, 'entryType');
    if (supported && supported.length > 0 && !supported.includes(entryType.getRawValue())) entryType.setValue(supported[0]);
  };

  rules.add(
    merge(configurations.valueChanges, configurations.statusChanges)
      .pipe(startWith(undefined))
      .subscribe(() => {
        quickEntryRule();
        drawPointsRule();
      }),
  );
  rules.add(valueOf(field(group, 'mode')).subscribe(() => modeRule()));
  rules.add(valueOf(field(group, 'preDrawMatches')).subscribe(() => preDrawRule()));
  rules.add(valueOf(field(group, 'numEncounters')).subscribe((count) => encountersRule(Number(count ?? 1))));
  rules.add(valueOf(field(group, 'entryType')).subscribe((entryType) => entryTypeRule(entryType)));
  if (context.locks) {
    rules.add(
      context.locks.subscribe(({ modeAndEntryType, stage }) => {
        setEnabled(field(group, 'entryType'), modeAndEntryType);
        setEnabled(field(group, 'mode'), modeAndEntryType);
        for (const name of ['numEncounters', 'hasMatchConfiguration', 'randomizeEntries'])
          setEnabled(field(group, name), stage);
      }),
    );
  }
  return rules;
}

/** Categories and buckets as the mode defines them; missing buckets named by their letter, coloured in turn. */
function alignBucketCategories(categories: FormArray<FormGroup>, defined: readonly JsonRecord[]): void {
  const ids = defined.map((category) => String(category['categoryId']));
  for (let index = categories.length - 1; index >= 0; index--) {
    if (!ids.includes(categories.at(index).getRawValue().categoryId)) categories.removeAt(index, { emitEvent: false });
  }
  for (const category of defined) {
    const categoryId = String(category['categoryId']);
    let group = categories.controls.find((each) => each.getRawValue().categoryId === categoryId);
    if (!group) {
      group = bucketCategoryGroup({ categoryId, buckets: [] });
      categories.push(group, { emitEvent: false });
    }
    const buckets = group.controls['buckets'] as FormArray<FormGroup>;
    const bucketIds = ((category['buckets'] ?? []) as JsonRecord[]).map((bucket) => String(bucket['bucketId']));
    for (let index = buckets.length - 1; index >= 0; index--) {
      if (!bucketIds.includes(buckets.at(index).getRawValue().bucketId)) buckets.removeAt(index, { emitEvent: false });
    }
    bucketIds.forEach((bucketId, index) => {
      if (buckets.controls.some((bucket) => bucket.getRawValue().bucketId === bucketId)) return;
      const letter = String.fromCharCode(65 + index);
      buckets.push(
        bucketGroup({ bucketId, name: `Bucket ${letter}`, code: letter, color: BUCKET_COLORS[index % BUCKET_COLORS.length] }),
        { emitEvent: false },
      );
    });
  }
}

/** The stage options the group stands for, locked fields included, as far as the mode has use for them. */
export function convertToStageOptions(group: DisciplineGroup, capabilities: ModeCapabilities | undefined): StageOptions {
  const value = group.getRawValue() as Record<string, any>;
  const configurations = (value['matchConfigurations'] as MatchConfigurationValue[]).map(
    (configuration): MatchConfiguration => ({
      name: configuration.name,
      draw: configuration.draw === true,
      numPoints: configuration.numPoints,
      numSets: configuration.numSets,
      twoAhead: false,
      quickEntry: configuration.quickEntry === true,
    }),
  );
  const preDraw = capabilities?.supportsPreDraw === true && value['preDrawMatches'] === true;
  const options: StageOptions = {
    maxLostMatches: value['maxLostMatches'],
    byeRating: value['byeRating'],
    pointsForDraw: value['pointsForDraw'],
    pointsForWin: value['pointsForWin'],
    preventByes: value['preventByes'],
    ...(configurations[0]?.quickEntry ? {} : { useCloseMatchRating: value['useCloseMatchRating'] }),
    closeMatchDifference: value['closeMatchDifference'],
    closeMatchPointsWin: value['closeMatchPointsWin'],
    closeMatchPointsLoose: value['closeMatchPointsLoose'],
    eliminationThirdPlace: value['eliminationThirdPlace'] === true,
    numPlayersPerTeam: value['numPlayersPerTeam'],
    courtsPerMatch: value['courtsPerMatch'],
    preDrawMatches: preDraw,
    ...(preDraw ? { numRoundsPlanned: value['numRoundsPlanned'] } : {}),
    ...(capabilities?.supportsPairingStyle ? { pairingStyle: value['pairingStyle'] } : {}),
    randomizeEntries: capabilities?.supportsRandomizeEntries === true && value['randomizeEntries'] === true,
    hasMatchConfiguration: value['hasMatchConfiguration'],
    matchConfigurations: value['hasMatchConfiguration'] ? configurations : configurations.slice(0, 1),
    bucketCategories: value['bucketCategories'],
  };
  // Options the form never had stay out rather than being written as empty.
  return Object.fromEntries(Object.entries(options).filter(([, each]) => each !== undefined)) as StageOptions;
}

import { FormArray, FormControl, FormGroup } from '@angular/forms';
import { merge, Subject, type Subscription } from 'rxjs';

import type { Discipline, StageOptions } from '../../../engine';
import { matchSettingsControls, matchSettingsOf } from '../match-settings/match-settings-form';
import type { MatchConfigurationValue } from '../../setup/discipline-form';

export type KoMode = 'elimination' | 'double_elimination' | 'direct_playoffs' | 'lord_have_mercy';

/** One tree's settings as the form holds them. */
export interface TreeValue {
  _id?: string;
  name: string;
  poulesSeeding?: string;
  fromPlace: number;
  toPlace: number;
  thirdPlace: boolean;
  koMode: KoMode;
  createTeams: boolean;
  drawTeamSize: number;
  teamSeeding: string;
  hasMatchConfiguration: boolean;
  numEncounters: number;
  matchConfigurations: MatchConfigurationValue[];
}

export type TreeField = keyof TreeValue;

/** An initial configuration: a wizard's proposal or the poules preset. */
export interface EliminationTreeConfig {
  trees: Partial<TreeValue>[];
  mutable: boolean;
  mutableFields?: string[];
  immutableFields?: string[];
}

export type TreeGroup = FormGroup<{ [K in keyof TreeValue]-?: FormControl<any> | FormArray<FormGroup> }>;

/** What a discipline's form is made from. */
export interface EliminationTreesStart {
  discipline: Discipline;
  numEntries: number;
  singlePlayer: boolean;
  defaultOptions: StageOptions;
  /** A tree's default name by its position. */
  treeName: (index: number) => string;
}

const control = <T>(value: T) => new FormControl<T>(value, { nonNullable: true });

/**
 * The trees of one discipline: their number, and per tree its places, mode, team drawing and match settings. The
 * range rule deals the entries out when trees are added or removed, the chaining rule keeps the ranges in order.
 */
export class EliminationTreesForm {
  readonly main = new FormGroup({
    numberOfTrees: control(0),
    trees: new FormArray<TreeGroup>([]),
  });
  /** Fires on every change of a tree and of the number of trees. */
  readonly updateTrigger = new Subject<void>();
  readonly discipline: Discipline;
  readonly numEntries: number;
  readonly singlePlayer: boolean;
  readonly defaultOptions: StageOptions;

  private readonly treeName: (index: number) => string;
  private treeWatch?: Subscription;

  constructor(start: EliminationTreesStart) {
    this.discipline = start.discipline;
    this.numEntries = start.numEntries;
    this.singlePlayer = start.singlePlayer;
    this.defaultOptions = start.defaultOptions;
    this.treeName = start.treeName;
    this.main.controls.numberOfTrees.valueChanges.subscribe((count) => this.setTreeCount(count, true));
  }

  get trees(): FormArray<TreeGroup> {
    return this.main.controls.trees;
  }

  treeValues(): TreeValue[] {
    return this.trees.controls.map((tree) => tree.getRawValue() as TreeValue);
  }

  /** One tree over every place, or the configuration's trees with its locks. */
  applyConfig(config: EliminationTreeConfig | undefined): void {
    if (!config) {
      this.main.controls.numberOfTrees.setValue(1);
      return;
    }
    this.main.controls.numberOfTrees.setValue(config.trees.length, { emitEvent: false });
    this.setTreeCount(config.trees.length, false);
    config.trees.forEach((values, index) => {
      const tree = this.trees.at(index);
      const { numEncounters, matchConfigurations, ...rest } = values;
      if (matchConfigurations) {
        const settings = matchSettingsControls({ hasMatchConfiguration: false, numEncounters: 0, matchConfigurations });
        tree.setControl('matchConfigurations', settings.matchConfigurations, { emitEvent: false });
      }
      tree.patchValue({ ...rest, ...(numEncounters === undefined ? {} : { numEncounters }) }, { emitEvent: false });
    });
    if (config.mutable) this.main.enable({ emitEvent: false });
    else this.main.disable({ emitEvent: false });
    for (const tree of this.trees.controls) {
      for (const field of config.mutableFields ?? []) tree.get(field)?.enable({ emitEvent: false });
      for (const field of config.immutableFields ?? []) tree.get(field)?.disable({ emitEvent: false });
    }
    this.updateTrigger.next();
  }

  /** The first tree whose places are empty or lie beyond the entries. */
  invalidTree(): TreeValue | undefined {
    return this.treeValues().find(
      (tree) => !tree.poulesSeeding && (tree.fromPlace > tree.toPlace || tree.fromPlace < 1 || tree.toPlace > this.numEntries),
    );
  }

  private setTreeCount(count: number, applyRange: boolean): void {
    const before = this.trees.length;
    while (this.trees.length > count) this.trees.removeAt(this.trees.length - 1, { emitEvent: false });
    while (this.trees.length < count) this.trees.push(this.newTree(this.trees.length), { emitEvent: false });
    if (applyRange && before !== count) applyRangeRule(this.trees, this.numEntries);
    this.watchTrees();
    this.updateTrigger.next();
  }

  private newTree(index: number): TreeGroup {
    const options = this.defaultOptions;
    const settings = matchSettingsControls(matchSettingsOf(options));
    const players = options.numPlayersPerTeam ?? 1;
    const tree = new FormGroup({
      _id: control<string | undefined>(undefined),
      name: control(this.treeName(index)),
      poulesSeeding: control<string | undefined>(undefined),
      fromPlace: control(1),
      toPlace: control(2),
      thirdPlace: control(false),
      koMode: control<KoMode>('elimination'),
      createTeams: control(false),
      drawTeamSize: control(Math.min(3, Math.max(2, players))),
      teamSeeding: control('firstWithLast'),
      ...settings,
    }) as TreeGroup;
    tree.controls.teamSeeding.disable({ emitEvent: false });
    return tree;
  }

  // Every tree's changes fire the trigger; places chain, modes lock what they do not use.
  private watchTrees(): void {
    this.treeWatch?.unsubscribe();
    const trees = this.trees.controls;
    this.treeWatch = merge(
      ...trees.map((tree) => tree.valueChanges),
      ...trees.map((tree) => tree.controls.toPlace.valueChanges),
    ).subscribe(() => this.updateTrigger.next());
    for (const tree of trees) {
      this.treeWatch.add(tree.controls.toPlace.valueChanges.subscribe(() => applyChainingRule(this.trees, this.numEntries)));
      this.treeWatch.add(tree.controls.koMode.valueChanges.subscribe((mode) => this.reactToMode(tree, mode)));
      this.treeWatch.add(tree.controls.createTeams.valueChanges.subscribe((on) => this.reactToTeams(tree, on)));
    }
  }

  private reactToMode(tree: TreeGroup, mode: KoMode): void {
    if (this.main.disabled) return;
    setEnabled(tree.controls.thirdPlace, mode !== 'double_elimination' && mode !== 'direct_playoffs');
    if (mode === 'lord_have_mercy') {
      tree.controls.createTeams.setValue(true);
      tree.controls.createTeams.disable({ emitEvent: false });
    } else {
      tree.controls.createTeams.enable({ emitEvent: false });
    }
  }

  private reactToTeams(tree: TreeGroup, on: boolean): void {
    if (!this.main.disabled) setEnabled(tree.controls.teamSeeding, on);
  }
}

function setEnabled(control: FormControl | FormArray, enabled: boolean): void {
  if (enabled) control.enable({ emitEvent: false });
  else control.disable({ emitEvent: false });
}

/** t trees share the places evenly, the last one up to the last entry. */
export function applyRangeRule(trees: FormArray<TreeGroup>, numEntries: number): void {
  const share = Math.floor(numEntries / trees.length);
  trees.controls.forEach((tree, index) => {
    const last = index === trees.length - 1;
    tree.patchValue({ fromPlace: index * share + 1, toPlace: last ? numEntries : (index + 1) * share }, { emitEvent: false });
  });
}

/**
 * Each tree starts after the one before it and ends at least one place after its start; no end lies beyond the
 * last entry, so a tree pushed past the entries is left with an empty range the form reports.
 */
export function applyChainingRule(trees: FormArray<TreeGroup>, numEntries: number): void {
  const first = trees.at(0);
  if (first && first.controls.toPlace.value > numEntries) first.controls.toPlace.setValue(numEntries, { emitEvent: false });
  for (let index = 1; index < trees.length; index++) {
    const previousEnd = trees.at(index - 1).controls.toPlace.value as number;
    const tree = trees.at(index);
    const end = tree.controls.toPlace.value as number;
    const chainedEnd = end <= previousEnd ? previousEnd + 2 : end;
    tree.patchValue({ fromPlace: previousEnd + 1, toPlace: Math.min(numEntries, chainedEnd) }, { emitEvent: false });
  }
}

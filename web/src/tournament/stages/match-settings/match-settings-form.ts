import { FormArray, FormControl, FormGroup } from '@angular/forms';

import { matchConfigurations, type MatchConfiguration, type StageOptions } from '../../../engine';
import { matchConfigurationGroup, type MatchConfigurationValue } from '../../setup/discipline-form';

/** The match settings of a stage being created: whether it plays several encounters, and each encounter. */
export interface MatchSettingsValue {
  hasMatchConfiguration: boolean;
  numEncounters: number;
  matchConfigurations: MatchConfigurationValue[];
}

export type MatchSettingsGroup = FormGroup<{
  hasMatchConfiguration: FormControl<boolean>;
  numEncounters: FormControl<number>;
  matchConfigurations: FormArray<FormGroup>;
}>;

/** The controls of the match settings; they sit inside a larger form or stand alone. */
export function matchSettingsControls(value: MatchSettingsValue): MatchSettingsGroup['controls'] {
  return {
    hasMatchConfiguration: new FormControl(value.hasMatchConfiguration, { nonNullable: true }),
    numEncounters: new FormControl(value.numEncounters, { nonNullable: true }),
    matchConfigurations: new FormArray(value.matchConfigurations.map(matchConfigurationGroup)),
  };
}

/** A stage's options as match settings: its configurations (the engine's default one where it has none), without draws. */
export function matchSettingsOf(options: StageOptions): MatchSettingsValue {
  const configurations = matchConfigurations(options).map((configuration: MatchConfiguration) => ({
    name: configuration.name ?? '',
    quickEntry: configuration.quickEntry === true,
    numPoints: configuration.numPoints,
    numSets: configuration.numSets,
    draw: false,
  }));
  return {
    hasMatchConfiguration: options.hasMatchConfiguration === true,
    numEncounters: configurations.length,
    matchConfigurations: configurations,
  };
}

/** The configurations as a new stage stores them. */
export function storedConfigurations(value: Pick<MatchSettingsValue, 'matchConfigurations'>): MatchConfiguration[] {
  return value.matchConfigurations.map(({ name, draw, numPoints, numSets, quickEntry }) => ({
    name,
    draw,
    numPoints,
    numSets,
    quickEntry,
    twoAhead: true,
  }));
}

/** One part of the summary line: a translation key and its parameters. */
export interface SummaryPart {
  key: string;
  params: { number: number };
}

/** Points (or quick entry), sets unless hidden, and encounters. */
export function summaryParts(value: MatchSettingsValue, hideSets: boolean): SummaryPart[] {
  const first = value.matchConfigurations[0];
  const parts: SummaryPart[] = [];
  if (first?.quickEntry) parts.push({ key: 'TOURNAMENT_SETUP-FORM_SETTINGS_SUMMARY-QUICK_ENTRY', params: { number: 0 } });
  else parts.push({ key: 'TOURNAMENT_SETUP-FORM_SETTINGS_SUMMARY-GOALS_TO_WIN', params: { number: first?.numPoints ?? 0 } });
  if (!hideSets) parts.push({ key: 'TOURNAMENT_SETUP-FORM_SETTINGS_SUMMARY-WINNING_SETS', params: { number: first?.numSets ?? 1 } });
  parts.push({
    key: 'TOURNAMENT_SETUP-FORM_SETTINGS_SUMMARY-ENCOUNTER',
    params: { number: value.hasMatchConfiguration ? value.numEncounters : 1 },
  });
  return parts;
}

/** New encounters copy the first one's rules and are named by their count; surplus ones go from the end. */
export function resizeEncounters(configurations: FormArray<FormGroup>, count: number, encounterName: (num: number) => string): void {
  while (configurations.length > count && configurations.length > 1) configurations.removeAt(configurations.length - 1);
  while (configurations.length < count) {
    const first = configurations.at(0)?.getRawValue() as MatchConfigurationValue | undefined;
    configurations.push(
      matchConfigurationGroup({
        name: encounterName(configurations.length + 1),
        quickEntry: first?.quickEntry ?? false,
        numPoints: first?.numPoints ?? 1,
        numSets: first?.numSets ?? 1,
        draw: first?.draw ?? false,
      }),
    );
  }
}

/** The first encounter's quick entry goes to every encounter; points are closed while it is on. */
export function spreadQuickEntry(configurations: FormArray<FormGroup>): void {
  const quickEntry = configurations.at(0)?.get('quickEntry')?.value === true;
  configurations.controls.forEach((configuration, index) => {
    if (index > 0) configuration.get('quickEntry')?.setValue(quickEntry, { emitEvent: false });
    const points = configuration.get('numPoints');
    if (quickEntry) points?.disable({ emitEvent: false });
    else points?.enable({ emitEvent: false });
  });
}


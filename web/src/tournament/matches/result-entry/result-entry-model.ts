import type { EncounterResult, Group, MatchConfiguration, SetScore, Stage, StageOptions } from '../../../engine';
import { isValidResult, matchConfigurations, padEncounters } from '../../../engine/helpers/result-entry';
import { modeConfig } from '../../../engine/helpers/mode-config';
import { withSet } from './set-input';

/** What the result dialog knows of a match's group: its options over the stage's and whether draws may stand. */
export interface ResultRules {
  readonly options: StageOptions;
  readonly configurations: readonly MatchConfiguration[];
  /** Level results decide nothing: the mode knows no draws. */
  readonly strict: boolean;
}

export function resultRulesOf(stage: Pick<Stage, 'options' | 'tournamentMode'>, group: Pick<Group, 'options'>): ResultRules {
  const options: StageOptions = { ...stage.options, ...(group.options ?? {}) };
  return {
    options,
    configurations: matchConfigurations(options),
    strict: !modeConfig(stage.tournamentMode).drawAllowed,
  };
}

/** A match's stored encounters as the dialog shows them: every configuration with its sets' inputs. */
export function shownEncounters(stored: readonly EncounterResult[], rules: ResultRules): EncounterResult[] {
  return padEncounters(stored, rules.options);
}

/** The encounters after a set was typed, with one set more or less where the encounter needs it. */
export function withTypedSet(
  encounters: readonly EncounterResult[],
  encounter: number,
  set: number,
  score: SetScore,
  rules: ResultRules,
): EncounterResult[] {
  return encounters.map((sets, at) =>
    at === encounter ? withSet(sets, set, score, rules.configurations[encounter]) : sets,
  );
}

/** Whether saving the encounters would mark the match played, as the engine decides it. */
export function completesMatch(encounters: readonly EncounterResult[], rules: ResultRules): boolean {
  return isValidResult(encounters, rules.strict, rules.options);
}
